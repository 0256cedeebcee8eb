/*
 * Checks the line tables that Module1's AB, ABB and AAXX write into the global arrays x and y,
 * which count from 1 to 20, with the count in N. The inputs are the shift CSD, the couplings and
 * MHZ. Each test sets these globals through set, runs one system and compares the entries bit for
 * bit, so signs of zero and last-bit rounding stay fixed. QtTest runs the slots in order on the
 * same globals, so startsEmpty must stay first: every later test leaves a table behind. The tests
 * after lineTables pin cases with no splitting, and cases where P or Q is zero, including P and Q
 * that only become zero through rounding.
 */
#include "plot/Module1.h"

#include <QtTest>

#include <bit>
#include <cmath>
#include <vector>

using Lines = std::vector<float>;
// Registered so that a vector of floats can be a QTest data column.
Q_DECLARE_METATYPE(Lines)

namespace {

struct Parameters {
    // AA, XX and AX go to JCOUPLEAAPRIME, JCOUPLEXXPRIME and JCOUPLEAXPRIME.
    float CSD, JCOUPLE, AA, XX, AX;
    std::int64_t MHZ;
};
// The same values as the default rows of lineTables, with CSD 3 at 60 MHz putting the A lines near
// 180 Hz.
constexpr Parameters defaults{3.0f, 7.0f, 13.0f, 13.0f, 12.0f, 60};

void set(const Parameters& p) {
    Module1::CSD = p.CSD;
    Module1::JCOUPLE = p.JCOUPLE;
    Module1::JCOUPLEAAPRIME = p.AA;
    Module1::JCOUPLEXXPRIME = p.XX;
    Module1::JCOUPLEAXPRIME = p.AX;
    Module1::MHZ = p.MHZ;
}

// Comparing bits tells -0 from +0, which == treats as equal.
std::uint32_t bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

// Compares entries 1..n bit for bit, so that -0 and the last rounding count.
void compareBits(const std::array<float, 21>& got, const Lines& expected, const char* what) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Nine significant digits are enough to tell any two floats apart in the failure message.
        if (bits(got[i + 1]) != bits(expected[i]))
            QFAIL(qPrintable(QString("%1(%2) is %3, expected %4")
                                 .arg(what)
                                 .arg(i + 1)
                                 .arg(double(got[i + 1]), 0, 'g', 9)
                                 .arg(double(expected[i]), 0, 'g', 9)));
    }
}

// Any name other than AB or ABB runs AAXX.
void run(const QString& system) {
    if (system == "AB")
        Module1::AB();
    else if (system == "ABB")
        Module1::ABB();
    else
        Module1::AAXX();
}

} // namespace

class TestModule1 : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty() {
        // N starts at 0 and both arrays at zero before any system has run.
        QCOMPARE(Module1::N, 0);
        for (int i = 0; i <= 20; ++i) {
            QCOMPARE(Module1::x[i], 0.0f);
            QCOMPARE(Module1::y[i], 0.0f);
        }
    }

    // Reference values come from an independent implementation of the same steps; the
    // default rows are the published tables (183.636, 0.961, ...) to the last bit.
    void lineTables_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<float>("CSD");
        QTest::addColumn<qint64>("MHZ");
        QTest::addColumn<float>("J");
        QTest::addColumn<float>("AA");
        QTest::addColumn<float>("XX");
        QTest::addColumn<float>("AX");
        QTest::addColumn<Lines>("x");
        QTest::addColumn<Lines>("y");

        // clang-format off
        QTest::newRow("AB defaults")
            << "AB" << 3.0f << qint64(60) << 7.0f << 13.0f << 13.0f << 12.0f
            << Lines{0x1.6f45aap+7f, 0x1.6145aap+7f, 3.5f, -3.5f}
            << Lines{0x1.ec1a9cp-1f, 0x1.09f2b2p+0f, 0x1.09f2b2p+0f, 0x1.ec1a9cp-1f};
        QTest::newRow("ABB defaults")
            << "ABB" << 3.0f << qint64(60) << 7.0f << 13.0f << 13.0f << 12.0f
            << Lines{0x1.768b54p+7f, 0x1.68d258p+7f, 0x1.684704p+7f, 0x1.5a8e08p+7f,
                     0x1.d114p+1f, 0x1.c0adp+1f, -0x1.ad92p+1f, -3.5f}
            << Lines{0x1.d95da4p-1f, 0x1.091bdcp+0f, 1.0f, 0x1.0a4bb4p+0f, 0x1.051aaap+1f,
                     0x1.09a898p+1f, 0x1.ec987p+0f, 0x1.f5b44cp+0f};
        // AAXX fills all 20 entries. Entries 11 to 20 repeat the intensities of 1 to 10, and their
        // positions lie around 0 Hz instead of around 180.
        QTest::newRow("AAXX defaults")
            << "AAXX" << 3.0f << qint64(60) << 7.0f << 13.0f << 13.0f << 12.0f
            << Lines{189.5f, 170.5f, 0x1.9c79f6p+7f, 0x1.6879f6p+7f, 0x1.67860ap+7f,
                     0x1.33860ap+7f, 182.5f, 182.5f, 177.5f, 177.5f, 9.5f, -9.5f,
                     0x1.a3cfacp+4f, 0x1.e7d68p-3f, -0x1.e7d68p-3f, -0x1.a3cfacp+4f, 2.5f, 2.5f,
                     -2.5f, -2.5f}
            << Lines{4, 4, 0x1.26ce5ep-6f, 0x1.fb64c6p+0f, 0x1.fb64c6p+0f, 0x1.26ce5ep-6f, 1, 1, 1, 1,
                     4, 4, 0x1.26ce5ep-6f, 0x1.fb64c6p+0f, 0x1.fb64c6p+0f, 0x1.26ce5ep-6f, 1, 1, 1, 1};
        // Inexact parameters, where every rounding point shows in the last bits.
        QTest::newRow("AB inexact")
            << "AB" << 0.1f << qint64(400) << 6.7f << 0.0f << 0.0f << 0.0f
            << Lines{0x1.5f4208p+5f, 0x1.29a87p+5f, 0x1.acccccp+1f, -0x1.acccccp+1f}
            << Lines{0x1.ab6b16p-1f, 0x1.2a4a74p+0f, 0x1.2a4a74p+0f, 0x1.ab6b16p-1f};
        QTest::newRow("ABB inexact")
            << "ABB" << 0.37f << qint64(300) << 11.3f << 0.0f << 0.0f << 0.0f
            << Lines{0x1.edca16p+6f, 0x1.c2ffeep+6f, 0x1.be690ap+6f, 0x1.939ee2p+6f,
                     0x1.8c7726p+2f, 0x1.6d4ca6p+2f, -0x1.3f55fap+2f, -0x1.69999ap+2f}
            << Lines{0x1.a0175p-1f, 0x1.140f9ap+0f, 1.0f, 0x1.1c646cp+0f, 0x1.0df25ep+1f,
                     0x1.17fa2cp+1f, 0x1.cf8bf8p+0f, 0x1.e39b94p+0f};
        QTest::newRow("AAXX inexact")
            << "AAXX" << 0.9f << qint64(250) << 7.3f << 12.1f << -3.7f << 0.45f
            << Lines{0x1.c9cp+7f, 0x1.ba4p+7f, 0x1.d53d2ap+7f, 0x1.c4705ep+7f, 0x1.bf8fa2p+7f,
                     0x1.aec2d4p+7f, 0x1.e3055ep+7f, 0x1.c36bc6p+7f, 0x1.c0943ap+7f,
                     0x1.a0faap+7f, 0x1.fp+1f, -0x1.fp+1f, 0x1.33d2aep+3f, 0x1.382fp+0f,
                     -0x1.382fp+0f, -0x1.33d2aep+3f, 0x1.082afep+4f, 0x1.6bc61p-1f,
                     -0x1.6bc61p-1f, -0x1.082afep+4f}
            << Lines{4, 4, 0x1.ccd538p-3f, 0x1.c6655ap+0f, 0x1.c6655ap+0f, 0x1.ccd538p-3f,
                     0x1.51fb4ep-4f, 0x1.eae04cp+0f, 0x1.eae04cp+0f, 0x1.51fb4ep-4f,
                     4, 4, 0x1.ccd538p-3f, 0x1.c6655ap+0f, 0x1.c6655ap+0f, 0x1.ccd538p-3f,
                     0x1.51fb4ep-4f, 0x1.eae04cp+0f, 0x1.eae04cp+0f, 0x1.51fb4ep-4f};
        // clang-format on
    }
    void lineTables() {
        QFETCH(QString, system);
        QFETCH(float, CSD);
        QFETCH(qint64, MHZ);
        QFETCH(float, J);
        QFETCH(float, AA);
        QFETCH(float, XX);
        QFETCH(float, AX);
        QFETCH(Lines, x);
        QFETCH(Lines, y);
        set({CSD, J, AA, XX, AX, MHZ});
        run(system);
        // AB writes 4 lines, ABB 8 and AAXX 20.
        QCOMPARE(Module1::N, std::int64_t(x.size()));
        compareBits(Module1::x, x, "x");
        compareBits(Module1::y, y, "y");
    }

    // A system writes only its own entries: AB leaves entries 5 to 20 from AAXX untouched, and
    // entry 0 stays zero.
    void entriesAboveNAreKept() {
        set(defaults);
        Module1::AAXX();
        const auto x = Module1::x;
        const auto y = Module1::y;
        Module1::AB();
        QCOMPARE(Module1::N, 4);
        for (int i = 5; i <= 20; ++i) {
            QCOMPARE(bits(Module1::x[i]), bits(x[i]));
            QCOMPARE(bits(Module1::y[i]), bits(y[i]));
        }
        QCOMPARE(Module1::x[0], 0.0f);
        QCOMPARE(Module1::y[0], 0.0f);
    }

    void abbEighthLineEndsAtMinusHalfJ_data() {
        QTest::addColumn<float>("CSD");
        QTest::addColumn<qint64>("MHZ");
        QTest::addColumn<float>("J");
        QTest::newRow("defaults") << 3.0f << qint64(60) << 7.0f;
        QTest::newRow("inexact") << 0.37f << qint64(300) << 11.3f;
        QTest::newRow("negative shift") << -1.3f << qint64(90) << 4.1f;
        QTest::newRow("negative J") << 0.2f << qint64(500) << -6.9f;
        QTest::newRow("strong coupling") << 0.01f << qint64(40) << 15.0f;
    }
    void abbEighthLineEndsAtMinusHalfJ() {
        QFETCH(float, CSD);
        QFETCH(qint64, MHZ);
        QFETCH(float, J);
        set({CSD, J, 0, 0, 0, MHZ});
        Module1::ABB();
        // The expected value is -J / 2 worked in double and rounded to float once.
        QCOMPARE(Module1::x[8], static_cast<float>(-double(J) / 2));
    }

    // Without coupling, ABB gives four A lines at 3 * 60 = 180 Hz with intensity 1 and four B
    // lines at 0 Hz with intensity 2.
    void abbWithoutCoupling() {
        set({3.0f, 0.0f, 0, 0, 0, 60});
        Module1::ABB();
        for (int i = 1; i <= 4; ++i) QCOMPARE(Module1::x[i], 180.0f);
        for (int i = 5; i <= 8; ++i) QCOMPARE(Module1::x[i], 0.0f);
        for (int i = 1; i <= 4; ++i) QCOMPARE(Module1::y[i], 1.0f);
        for (int i = 5; i <= 8; ++i) QCOMPARE(Module1::y[i], 2.0f);
    }

    // With no shift and no coupling, all four positions are zero, the last of them -0, and every
    // intensity is NaN.
    void abWithNothingToSplit() {
        set({0.0f, 0.0f, 0, 0, 0, 60});
        Module1::AB();
        QCOMPARE(Module1::N, 4);
        for (int i = 1; i <= 4; ++i) QCOMPARE(Module1::x[i], 0.0f);
        QVERIFY(!std::signbit(Module1::x[3]));
        QVERIFY(std::signbit(Module1::x[4]));
        for (int i = 1; i <= 4; ++i) QVERIFY(std::isnan(Module1::y[i]));
    }

    // MHZ 0 collapses all eight positions onto zero; only the third line keeps intensity 1, and
    // the others are NaN.
    void abbWithNothingToSplit() {
        set({3.0f, 0.0f, 0, 0, 0, 0}); // MHZ 0 makes the shift 0 as well
        Module1::ABB();
        QCOMPARE(Module1::N, 8);
        for (int i = 1; i <= 8; ++i) QCOMPARE(Module1::x[i], 0.0f);
        QCOMPARE(Module1::y[3], 1.0f);
        for (int i : {1, 2, 4, 5, 6, 7, 8})
            QVERIFY2(std::isnan(Module1::y[i]), qPrintable(QString::number(i)));
    }

    void aaxxGuardsQ() {
        set({3.0f, 12.0f, 13.0f, 13.0f, 12.0f, 60}); // L = M = 0, so Q is 0
        Module1::AAXX();
        for (int i = 7; i <= 10; ++i) QCOMPARE(Module1::x[i], 180.0f);
        for (int i = 17; i <= 20; ++i) QCOMPARE(Module1::x[i], 0.0f);
        QVERIFY(!std::signbit(Module1::x[19]));
        QVERIFY(std::signbit(Module1::x[20]));
        for (int i : {7, 8, 9, 10, 17, 18, 19, 20}) QCOMPARE(Module1::y[i], 1.0f);
        // P is 13 here: the first pair of the P quartet vanishes, the second doubles.
        QCOMPARE(Module1::y[3], 0.0f);
        QCOMPARE(Module1::y[6], 0.0f);
        QCOMPARE(Module1::y[4], 2.0f);
        QCOMPARE(Module1::y[5], 2.0f);
    }

    void aaxxGuardsP() {
        set({3.0f, 7.0f, 5.0f, -5.0f, 7.0f, 60}); // K = L = 0, so P is 0
        Module1::AAXX();
        for (int i = 3; i <= 6; ++i) QCOMPARE(Module1::x[i], 180.0f);
        // The X half's P quartet collapses onto 0 Hz, the last of it as -0.
        const float zeros[] = {0.0f, 0.0f, 0.0f, -0.0f};
        for (int i = 13; i <= 16; ++i) QCOMPARE(bits(Module1::x[i]), bits(zeros[i - 13]));
        for (int i = 3; i <= 6; ++i) QCOMPARE(Module1::y[i], 1.0f);
        for (int i = 13; i <= 16; ++i) QCOMPARE(Module1::y[i], 1.0f);
    }

    void aaxxGuardsHalvesThatRoundToZero() {
        // P and Q become +0 only through the float rounding of half the smallest
        // subnormal; the guards must catch that as well, or y would be infinite.
        const float tiny = std::numeric_limits<float>::denorm_min();
        set({3.0f, 7.0f, tiny, 0.0f, 7.0f, 60});
        Module1::AAXX();
        // Entries 3 to 10 come out as they do for an exact zero: intensity 1 each.
        for (int i = 3; i <= 10; ++i) QCOMPARE(Module1::y[i], 1.0f);
    }
};

QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"
