#include "bignum/BigInteger.h"
#include "bignum/BigIntegerUtil.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <random>
#include <vector>

namespace landslide
{
namespace
{

// Enough different operands that the branch predictor cannot learn one by heart.
constexpr std::size_t OPERANDS = 64;

template<typename Number>
std::vector<Number> MakeOperands(std::int64_t digits)
{
    std::mt19937 random(7);
    std::vector<Number> operands;
    while (operands.size() < OPERANDS)
    {
        std::string text;
        while (std::ssize(text) < digits)
            text += static_cast<char>('1' + random() % 9);
        operands.emplace_back(text);
    }
    return operands;
}

// Both libraries make a new value each time, as the game's code does.
template<typename Number, typename Operation>
void Measure(benchmark::State& state, Operation operation)
{
    const auto operands = MakeOperands<Number>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state)
    {
        auto result = operation(operands[i % OPERANDS], operands[(i + 1) % OPERANDS]);
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
        ++i;
    }
}

template<typename Number>
void Addition(benchmark::State& state)
{
    Measure<Number>(state, [](const Number& a, const Number& b) -> Number { return a + b; });
}

// The shape of a percentage bonus.
template<typename Number>
void Bonus(benchmark::State& state)
{
    const Number m = 65535;
    Measure<Number>(state, [&](const Number& v, const Number&) -> Number { return v + v * m / 436900; });
}

std::string TextOf(const BigInteger& value)
{
    return value.ToString();
}

std::string TextOf(const mpz_class& value)
{
    return value.get_str();
}

template<typename Number>
void DecimalText(benchmark::State& state)
{
    Measure<Number>(state, [](const Number& value, const Number&) { return TextOf(value); });
}

// An amount as the game shows it at every refresh, from its first digits and its length.
void Abbreviate(benchmark::State& state)
{
    Measure<BigInteger>(state,
                        [](const BigInteger& value, const BigInteger&) { return BigIntegerUtil::Abbreviate(value); });
}

void Lengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(12)->Arg(40)->Arg(120)->Arg(309);
}

BENCHMARK(Addition<BigInteger>)->Apply(Lengths);
BENCHMARK(Addition<mpz_class>)->Apply(Lengths);
BENCHMARK(Bonus<BigInteger>)->Apply(Lengths);
BENCHMARK(Bonus<mpz_class>)->Apply(Lengths);
BENCHMARK(DecimalText<BigInteger>)->Apply(Lengths);
BENCHMARK(DecimalText<mpz_class>)->Apply(Lengths);
BENCHMARK(DecimalText<BigInteger>)->Arg(5000);
BENCHMARK(Abbreviate)->Arg(309)->Arg(5000);

}
}
