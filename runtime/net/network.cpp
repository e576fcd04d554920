/*
 * Looks for a running interface other than loopback with an IPv4 or IPv6 address; when the list
 * can't be had, the answer is no.
 */
#include "runtime/net/network.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace Runtime {

namespace {

bool LeadsOutside(const ifaddrs& entry) {
  // Demands in one comparison that the first flag is set and the second isn't.
  if (!entry.ifa_addr || (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
    return false;
  }
  return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool Network::IsConnected() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (LeadsOutside(*entry)) return true;
  }
  return false;
}

}  // namespace Runtime
