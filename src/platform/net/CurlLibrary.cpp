#include "platform/net/CurlLibrary.h"

#include "platform/LoadedLibrary.h"

#include <dlfcn.h>

namespace CurlLibraryUnit {

// The run-time name of the library the headers describe (soname 4 since 7.16).
constexpr const char* FileName = "libcurl.so.4";

using qarn::platform::LoaderError;
using qarn::platform::ResolveSymbol;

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
    const bool resolved = ResolveSymbol(handle, "curl_global_init", library.GlobalInit)
                          && ResolveSymbol(handle, "curl_easy_init", library.EasyInit)
                          && ResolveSymbol(handle, "curl_easy_setopt", library.EasySetoptAny)
                          && ResolveSymbol(handle, "curl_easy_perform", library.EasyPerform)
                          && ResolveSymbol(handle, "curl_easy_getinfo", library.EasyGetinfoAny)
                          && ResolveSymbol(handle, "curl_easy_cleanup", library.EasyCleanup)
                          && ResolveSymbol(handle, "curl_easy_strerror", library.EasyStrerror)
                          && ResolveSymbol(handle, "curl_slist_append", library.SlistAppend)
                          && ResolveSymbol(handle, "curl_slist_free_all", library.SlistFreeAll);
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
