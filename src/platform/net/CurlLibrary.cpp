#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

namespace CurlLibraryUnit {

// The run-time name of the library the headers describe (soname 4 since 7.16).
constexpr const char* FileName = "libcurl.so.4";

QString LoaderError()
{
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QStringLiteral("unknown error");
}

template <typename T>
bool Resolve(void* handle, const char* name, T& target)
{
    target = reinterpret_cast<T>(dlsym(handle, name));
    return target != nullptr;
}

} // namespace CurlLibraryUnit

TCurlLoad LoadCurlLibrary(const char* fileName)
{
    using namespace CurlLibraryUnit;
    TCurlLoad load;
    dlerror();
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        load.Error = LoaderError();
        return load;
    }
    TCurlLibrary& library = load.Library;
    const bool resolved = Resolve(handle, "curl_global_init", library.GlobalInit)
                          && Resolve(handle, "curl_easy_init", library.EasyInit)
                          && Resolve(handle, "curl_easy_setopt", library.EasySetoptAny)
                          && Resolve(handle, "curl_easy_perform", library.EasyPerform)
                          && Resolve(handle, "curl_easy_getinfo", library.EasyGetinfoAny)
                          && Resolve(handle, "curl_easy_cleanup", library.EasyCleanup)
                          && Resolve(handle, "curl_easy_strerror", library.EasyStrerror)
                          && Resolve(handle, "curl_slist_append", library.SlistAppend)
                          && Resolve(handle, "curl_slist_free_all", library.SlistFreeAll);
    if (!resolved) {
        load.Error = LoaderError();
        load.Library = TCurlLibrary();
        dlclose(handle);
    }
    // A loaded library stays for the life of the process.
    return load;
}

QString CurlUnavailableText(const QString& reason)
{
    return QStringLiteral("The online services are not available: |%1|").arg(reason);
}

const TCurlLibrary& CurlLibrary()
{
    // The first caller loads and initialises, the others wait for it (initialisation of
    // a local static is thread-safe); curl_global_init itself is not.
    static const TCurlLoad load = [] {
        TCurlLoad loaded = LoadCurlLibrary(CurlLibraryUnit::FileName);
        if (loaded.Error.isEmpty())
            loaded.Library.GlobalInit(CURL_GLOBAL_DEFAULT);
        return loaded;
    }();
    if (!load.Error.isEmpty())
        throw ETransportError(CurlUnavailableText(load.Error));
    return load.Library;
}
