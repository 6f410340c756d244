#pragma once

#include <QRandomGenerator>
#include <QTest>

// The random choices of one test, from VELMORA_TEST_SEED when it is set, else from a fresh seed.
// A test that fails prints its seed, so that the same run can be repeated.
class TestSeed {
public:
    TestSeed()
        : m_seed(qEnvironmentVariableIsSet("VELMORA_TEST_SEED")
                     ? quint32(qEnvironmentVariable("VELMORA_TEST_SEED").toUInt())
                     : QRandomGenerator::global()->generate())
        , m_random(m_seed)
    {}
    ~TestSeed()
    {
        if (QTest::currentTestFailed())
            qWarning("The random choices came from seed %u: VELMORA_TEST_SEED=%u repeats them.",
                     m_seed, m_seed);
    }
    TestSeed(const TestSeed &) = delete;
    TestSeed &operator=(const TestSeed &) = delete;

    QRandomGenerator *random() { return &m_random; }

private:
    quint32 m_seed;
    QRandomGenerator m_random;
};
