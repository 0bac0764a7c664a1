// The export's JSON syntax check over 64 MiB texts of several shapes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "json_check.hpp"

// Each of the three 64 MiB texts is checked five times and only the median time is reported, with
// `valid` from the last run.
int main() {
  // 64 << 20 is 67,108,864 bytes, the same figure as the export's limit kExportLimitBytes.
  const std::size_t size = 64u << 20;
  std::string records = "[";
  while (records.size() < size - 64) records += "{\"id\":\"123456789:42\",\"wish\":7,\"n\":-1.5e3},";
  // Each record is 42 bytes, so stopping within 64 bytes of the size keeps the text under 64 MiB;
  // the last record's trailing comma becomes the closing bracket.
  records.back() = ']';
  // Two quotes around size - 2 letters make a single string of exactly 64 MiB.
  const std::string filler = "\"" + std::string(size - 2, 'x') + "\"";
  // Arrays nested 32 Mi deep, which stresses the checker's depth handling rather than its string
  // scanning.
  const std::string deep = std::string(size / 2, '[') + std::string(size / 2, ']');
  struct Shape {
    const char* name;
    const std::string* text;
  };
  for (const Shape& shape : {Shape{"records", &records}, Shape{"one string", &filler}, Shape{"deep arrays", &deep}}) {
    std::vector<double> times;
    bool valid = false;
    for (int run = 0; run < 5; ++run) {
      const auto start = std::chrono::steady_clock::now();
      valid = vessaryn::is_json_text(*shape.text);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // After sorting five times, times[2] is the median.
    std::printf("json-check-64MiB %-12s valid=%d median-ms=%.1f\n", shape.name, valid, times[2]);
  }
  return 0;
}
