#pragma once

/// How the device can reach the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Reads the machine's interfaces: reachable over the local network when some interface other
/// than loopback is up and has an IPv4 or IPv6 address, else not reachable.
NetworkReachability ProbeNetworkInterfaces();
