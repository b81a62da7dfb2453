/*
 * Holds the menus' shared hooks and lock, built on first use.
 */
#include "shell/MenuHooks.h"

TMenuHostHooks& MenuHostHooks()
{
    static TMenuHostHooks hooks;
    return hooks;
}

QRecursiveMutex& ScreenLock()
{
    static QRecursiveMutex lock;
    return lock;
}
