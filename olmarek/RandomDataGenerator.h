#pragma once
// Random numbers for simulations: uniform and standard normal draws from one seeded sequence.
#include <cstdint>
#include <random>

class RandomDataGenerator
{
public:
    explicit RandomDataGenerator(std::uint64_t seed = 5489u) : m_engine(seed) {}

    void Seed(std::uint64_t seed) { m_engine.seed(seed); }
    // One draw of the standard normal distribution (mean 0, standard deviation 1).
    double GaussianRandom() { return m_normal(m_engine); }
    // One draw from [0, 1).
    double Random() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
    std::normal_distribution<double> m_normal;
};
