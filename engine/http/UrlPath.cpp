/*
 * Joins by trimming: slashes at the seam are stripped, then one is written back.
 */
#include "engine/http/UrlPath.h"

std::string JoinUrlPath(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::string url(base);
  url += '/';
  url += path;
  return url;
}
