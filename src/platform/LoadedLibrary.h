// What the libraries opened at their first use share: typed lookups of their functions
// and the loader's reason when opening or a lookup fails.
#pragma once

#include <QtCore/QString>

#include <dlfcn.h>

namespace qarn::platform {

// The loader's last error, once.
inline QString LoaderError()
{
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

template <typename T>
bool ResolveSymbol(void* handle, const char* name, T& target)
{
    target = reinterpret_cast<T>(dlsym(handle, name));
    return target != nullptr;
}

} // namespace qarn::platform
