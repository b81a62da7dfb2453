// Keys the tests share.
#pragma once

namespace qarn::test {

// The private half of the embedded "Connectivity" key (PEM): tests sign pinned
// fingerprints with it, as the agency does with its own.
const char* ConnectivityTestPrivateKey();

} // namespace qarn::test
