// Cost of serving each embedded page file: look-up, full brotli decompression
// and policy header, as done on every request. Prints the median of the runs.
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
  std::printf("%-16s %12s %12s %14s\n", "path", "stored", "served", "median ms");
  for (const auto& file : vessaryn::built_page_files().files) {
    std::vector<double> times;
    size_t served = 0;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      const vessaryn::PageResponse response = pages.serve(file.key);
      const auto end = std::chrono::steady_clock::now();
      served = response.body->size();
      times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    std::printf("%-16s %12zu %12zu %14.3f\n", std::string(file.key).c_str(), file.compressed.size(), served,
                times[runs / 2]);
  }
  return 0;
}
