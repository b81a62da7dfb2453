// libcurl, loaded at the first online call instead of with the program: it brings some
// thirty libraries of its own (TLS, Kerberos, LDAP, ...) that every start would otherwise
// load and relocate. Every use of libcurl goes through this table; nothing links it.
#pragma once

#include "platform/net/HttpTransport.h"

#include <curl/curl.h>

#include <type_traits>

struct TCurlLibrary {
    CURLcode (*GlobalInit)(long flags) = nullptr;
    CURL* (*EasyInit)() = nullptr;
    CURLcode (*EasySetoptAny)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL* curl) = nullptr;
    CURLcode (*EasyGetinfoAny)(CURL* curl, CURLINFO info, ...) = nullptr;
    void (*EasyCleanup)(CURL* curl) = nullptr;
    const char* (*EasyStrerror)(CURLcode code) = nullptr;
    curl_slist* (*SlistAppend)(curl_slist* list, const char* text) = nullptr;
    void (*SlistFreeAll)(curl_slist* list) = nullptr;

    // libcurl reads an option's value through "..." as long, curl_off_t or a pointer: an
    // int (or a bool) would be read as garbage, so only those types are let through.
    template <typename T>
    CURLcode EasySetopt(CURL* curl, CURLoption option, T value) const
    {
        static_assert(std::is_same_v<T, long> || std::is_same_v<T, curl_off_t> || std::is_pointer_v<T>,
                      "a libcurl option takes a long, a curl_off_t or a pointer");
        return EasySetoptAny(curl, option, value);
    }
    // The answer goes where target points; its type must be what the info names.
    template <typename T>
    CURLcode EasyGetinfo(CURL* curl, CURLINFO info, T* target) const
    {
        return EasyGetinfoAny(curl, info, target);
    }
};

// The outcome of loading: the table when Error is empty.
struct TCurlLoad {
    TCurlLibrary Library;
    QString Error;
};

// Opens fileName and resolves the table; on failure Error holds the loader's reason and
// nothing stays loaded.
TCurlLoad LoadCurlLibrary(const char* fileName);

// The text raised when libcurl cannot be loaded.
QString CurlUnavailableText(const QString& reason);

// The system's libcurl, loaded and initialised once, on the first call from any thread;
// raises ETransportError (CurlUnavailableText) on this and every later call when it
// cannot be loaded.
const TCurlLibrary& CurlLibrary();
