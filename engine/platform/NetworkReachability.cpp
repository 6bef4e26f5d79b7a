/*
 * Judges reachability from the local interface list alone, sending no traffic; a usable interface
 * is reported as local network, whatever its kind.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace {

bool IsUsable(const ifaddrs& entry) {
  // getifaddrs may list an interface without an address, so the pointer is checked before its
  // family is read.
  if (!entry.ifa_addr) return false;
  const int family = entry.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  return (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

NetworkReachability ProbeNetworkInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Warning(std::string("network interfaces unreadable: ") + std::strerror(errno));
    return NetworkReachability::NotReachable;
  }
  bool reachable = false;
  // Stops at the first usable entry; the list is freed only after the walk, as the entries belong
  // to it.
  for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) reachable = IsUsable(*entry);
  freeifaddrs(list);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
