#include "table/output/OtherColumnKeys.h"

#include <unordered_map>
#include <unordered_set>

namespace vd {

namespace {

// Hands out the keys. taken holds every header and every key given so far; a repeated header's
// search resumes at the number after its last, since a number once taken stays taken, so that
// thousands of columns under one header cost no more than as many distinct ones.
class KeyGiver {
 public:
  explicit KeyGiver(const std::vector<std::string>& headers)
      : taken_(headers.begin(), headers.end()) {}

  std::string Key(const std::string& header) {
    const auto [next, first] = next_.try_emplace(header, 2);
    if (first) return header;
    for (;; ++next->second) {
      std::string key = header + " (" + std::to_string(next->second) + ")";
      if (taken_.insert(key).second) return key;
    }
  }

 private:
  std::unordered_set<std::string> taken_;
  std::unordered_map<std::string, unsigned long> next_;  // by header seen: the next number to try
};

}  // namespace

std::vector<std::string> OtherColumnKeys(const std::vector<std::string>& headers) {
  KeyGiver giver(headers);
  std::vector<std::string> keys;
  keys.reserve(headers.size());
  for (const std::string& header : headers) keys.push_back(giver.Key(header));
  return keys;
}

}  // namespace vd
