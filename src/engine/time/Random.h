#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The one source of chance. Main thread only.
namespace landslide::Random
{
// From 0 to 1, both included.
float Value();
float Range(float lowest, float highest);

// `end` is excluded; an empty range gives `first`.
int Range(int first, int end);

// Thirty-two hexadecimal digits in groups. Unguessable, unless the source has been seeded.
std::string Guid();

void Seed(std::uint64_t seed);
void SeedFromSystem();

// The next draws give these fractions of their range, in order; for tests.
void Script(const std::vector<float>& values);
}
