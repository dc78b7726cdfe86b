// Paired, interleaved rounds on a shared, noisy machine: each round times every subject in
// turn, so load that comes and goes falls on all of them alike; a subject's figure is its
// median over the rounds. Pin the process to cores (taskset) for steadier figures.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// Median seconds per call of each subject, over `rounds` rounds of `calls` calls each.
inline std::vector<double> PairedMedians(const std::vector<std::function<void()>>& subjects,
                                         int rounds, int calls) {
  std::vector<std::vector<double>> seconds(subjects.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t s = 0; s < subjects.size(); ++s) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < calls; ++i) subjects[s]();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      seconds[s].push_back(took.count() / calls);
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& each : seconds) {
    std::sort(each.begin(), each.end());
    const size_t n = each.size();
    medians.push_back(n % 2 ? each[n / 2] : (each[n / 2 - 1] + each[n / 2]) / 2);
  }
  return medians;
}
