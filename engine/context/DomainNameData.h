#pragma once

namespace vpg {

// The top-level domains that make a host name plausible.
inline constexpr int kGenericDomainCount = 29;
inline constexpr int kCountryDomainCount = 248;
extern const char* const kGenericDomains[kGenericDomainCount];
extern const char* const kCountryDomains[kCountryDomainCount];

} // namespace vpg
