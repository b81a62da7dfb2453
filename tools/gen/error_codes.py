#!/usr/bin/env python3
"""Writes resources/text/ERROR_CODES.txt: the client error codes 8000-8821 of the texts
the online layer raises (ANSI, CRLF). A code never changes once given: rows are only ever
appended in a new edition, so the output here is committed and this script is kept to show
where the rows came from (libcurl's and OpenSSL's texts of the build machine).

Variable parts stand between "|" marks so that a raised text and its row reduce alike."""
import ctypes
import ctypes.util
import pathlib
import re

FIRST, LAST_LIBRARY = 8000, 8816

# Texts of our own transport and SOAP run time, and rows kept at fixed codes.
FIXED = {
    8631: "Read timed out.",
    8635: "Connect timed out.",
    8752: "Socket Error # |%d||%s|",
    8784: "Connection timed out.",
    8785: "Connection refused.",
    8791: "Host not found.",
    8814: "Error resolving Address |%s|: |%s| |(%d)|",
}
OWN = [
    "Connection Closed Gracefully.",
    "Invalid HTTP Response: Length is 0",
    "HTTP/1.1 |%d|",
    "No URL was specified for 'GET'",
    "Unsupported address |%s|",
    "Received content of invalid Content-Type setting: |%s| - SOAP expects \"text/xml\"",
]
TAIL = {
    8817: "Error connecting with SSL. |%s|",
    8818: "Invalid file format",
    8819: "An invalid character was found in text content",
    8820: "Unable to store ASID",
    8821: "Lodgement request fail",
}


def reduced(text):
    """The text as the client compares it: the marked part removed, trimmed, any case."""
    return re.sub(r"\|(.*)\|", "", text).strip().lower()


def library_texts():
    curl = ctypes.CDLL(ctypes.util.find_library("curl"))
    curl.curl_easy_strerror.restype = ctypes.c_char_p
    ssl = ctypes.CDLL(ctypes.util.find_library("ssl"))
    crypto = ctypes.CDLL(ctypes.util.find_library("crypto"))
    ssl.OPENSSL_init_ssl(ctypes.c_uint64(0x00200002), None)
    crypto.ERR_reason_error_string.restype = ctypes.c_char_p
    crypto.X509_verify_cert_error_string.restype = ctypes.c_char_p
    # The transport raises a libcurl text followed by its detail between marks.
    for code in range(1, 100):
        text = curl.curl_easy_strerror(code).decode()
        if text != "Unknown error":
            yield text + " |%s|"
    for code in range(1, 100):
        yield crypto.X509_verify_cert_error_string(ctypes.c_long(code)).decode()
    # SSL and X509 first, then the other libraries in their own order.
    for lib in [20, 11] + [n for n in range(1, 64) if n not in (20, 11)]:
        for reason in range(1, 1500):
            text = crypto.ERR_reason_error_string(ctypes.c_ulong((lib << 23) | reason))
            if text:
                yield text.decode()


def main():
    rows = dict(FIXED)
    rows.update(TAIL)
    seen = {reduced(text) for text in rows.values()}
    free = (code for code in range(FIRST, LAST_LIBRARY + 1) if code not in rows)
    candidates = OWN + list(library_texts())
    code = next(free)
    for text in candidates:
        if reduced(text) in seen or "|" in text.replace(" |%s|", "") and text not in OWN:
            continue
        seen.add(reduced(text))
        rows[code] = text
        code = next(free, None)
        if code is None:
            break
    assert code is None, "not enough texts for every code"
    out = pathlib.Path(__file__).resolve().parents[2] / "resources" / "text" / "ERROR_CODES.txt"
    lines = [f"{c}={rows[c]}" for c in range(FIRST, 8822)]
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
