// Cost of serving each embedded page file: the first request (look-up, full
// brotli decompression, policy header) and the later ones, which share the
// kept bytes. Prints the first request's time and the median of the others.
//   serve_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app_config.hpp"
#include "page_files.hpp"

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
  const vessaryn::PageFiles pages(vessaryn::built_page_files(), vessaryn::make_app_config().content_security_policy());
  std::printf("%-16s %12s %12s %12s %14s\n", "path", "stored", "served", "first ms", "later median ms");
  for (const auto& file : vessaryn::built_page_files().files) {
    std::vector<double> times;
    size_t served = 0;
    double first = 0;
    for (int i = 0; i <= runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const vessaryn::PageResponse response = pages.serve(file.key);
      const auto end = std::chrono::steady_clock::now();
      served = response.body->size();
      const double ms = std::chrono::duration<double, std::milli>(end - start).count();
      if (i == 0) first = ms;
      else times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("%-16s %12zu %12zu %12.3f %14.3f\n", std::string(file.key).c_str(), file.compressed.size(), served,
                first, times[runs / 2]);
  }
  return 0;
}
