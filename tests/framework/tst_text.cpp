/*
 * Table-driven checks of the text and number helpers: Val reads the decimal prefix of a string as
 * a double, Str writes floats and 64-bit integers, Format rounds by a picture, and single and
 * integer narrow a double. Each _data slot lists rows that the slot of the same name reads back
 * with QFETCH by column name and type, so the two must match. Where the sign of zero or the last
 * bit matters, results are compared as bit patterns.
 */
#include "framework/Text.h"

#include <QtTest>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
// Compares representations rather than values, so -0.0 differs from 0.0 and a result one step off
// fails; QCOMPARE on doubles would allow a fuzzy margin.
bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
} // namespace

class TestText : public QObject {
    Q_OBJECT
private slots:
    // The rows fall into three groups. A valid prefix ends at anything else, such as a comma, a
    // blank, a letter or a bare exponent marker, so "1e" reads 1. Text without a leading number
    // reads 0, including hex and the words inf and nan. Extremes overflow to a signed infinity and
    // underflow to 0.
    void val_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << QByteArray("3") << 3.0;
        QTest::newRow("leading blanks") << QByteArray(" \t 3.5") << 3.5;
        QTest::newRow("trailing text") << QByteArray("-2.5e1x") << -25.0;
        QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
        QTest::newRow("point first") << QByteArray(".5") << 0.5;
        QTest::newRow("point last") << QByteArray("5.") << 5.0;
        QTest::newRow("negative point first") << QByteArray("-.5") << -0.5;
        QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
        QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0;
        QTest::newRow("comma is no separator") << QByteArray("1,5") << 1.0;
        QTest::newRow("blank ends the number") << QByteArray("1 000") << 1.0;
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("blanks only") << QByteArray("   ") << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << 0.0;
        QTest::newRow("sign only") << QByteArray("-") << 0.0;
        QTest::newRow("sign then blank") << QByteArray("- 5") << 0.0;
        QTest::newRow("point only") << QByteArray(".") << 0.0;
        QTest::newRow("exponent only") << QByteArray("e5") << 0.0;
        QTest::newRow("no hex") << QByteArray("0x10") << 0.0;
        QTest::newRow("no inf word") << QByteArray("inf") << 0.0;
        QTest::newRow("no infinity word") << QByteArray("-Infinity") << 0.0;
        QTest::newRow("no nan word") << QByteArray("nan") << 0.0;
        QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa3") << 0.0;
        QTest::newRow("overflow") << QByteArray("1e999") << inf;
        QTest::newRow("negative overflow") << QByteArray("-1e999") << -inf;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
        // The smallest subnormal, 2^-1074, written out, so gradual underflow must be kept rather
        // than flushed to zero.
        QTest::newRow("subnormal") << QByteArray("4.9406564584124654e-324") << 0x1p-1074;
        // A thousand nines exceed the double range without any exponent and must still give
        // infinity.
        QTest::newRow("thousand digits") << QByteArray(1000, '9') << inf;
        QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
        // 0.1 has no exact double; the bit comparison demands the nearest one.
        QTest::newRow("correctly rounded") << QByteArray("0.1") << 0.1;
    }
    void val() {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        // The explicit length keeps the view to the array's bytes; 17 significant digits in the
        // message tell any two doubles apart.
        const double got = Val(std::string_view(text.constData(), text.size()));
        QVERIFY2(sameBits(got, expected), qPrintable(QString::number(got, 'g', 17)));
    }

    void valIgnoresLocale() {
        // A locale with a decimal comma must not change what a point means.
        // Put back on every way out, a failed comparison included.
        struct Restore {
            std::string saved;
            ~Restore() { std::setlocale(LC_NUMERIC, saved.c_str()); }
        } restore{std::setlocale(LC_NUMERIC, nullptr)};
        // Without that locale installed the test is skipped, not failed.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) QSKIP("no German locale here");
        QCOMPARE(Val("2.5"), 2.5);
        // Str must write a point too, not the locale's comma.
        QCOMPARE(Str(2.5f), std::string("2.5"));
    }

    // The rows fix where Str switches notation: plain from 1e-5 up to just below 1e16, exponent
    // form outside that range. For example, one step below 1e-5f gives 9.999999e-06, and 1e16f
    // gives 1e+16. Digits are the fewest that read back as the same float, so 123456792 prints as
    // 123456790.
    void strFloat_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3") << 3.0f << "3";
        QTest::newRow("7") << 7.0f << "7";
        QTest::newRow("13") << 13.0f << "13";
        QTest::newRow("0.1") << 0.1f << "0.1";
        QTest::newRow("-2.5") << -2.5f << "-2.5";
        QTest::newRow("100") << 100.0f << "100";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative zero") << -0.0f << "-0";
        QTest::newRow("hundred thousand") << 1e5f << "100000";
        QTest::newRow("million") << 1e6f << "1000000";
        QTest::newRow("negative hundred thousand") << -1e5f << "-100000";
        QTest::newRow("fewest digits, not the nearest") << 123456792.0f << "123456790";
        QTest::newRow("smallest plain") << 1e-5f << "0.00001";
        QTest::newRow("smallest plain, negative") << -1e-5f << "-0.00001";
        QTest::newRow("digits after zeros") << 1.234e-5f << "0.00001234";
        QTest::newRow("just below the smallest plain")
            << std::nextafter(1e-5f, 0.0f) << "9.999999e-06";
        QTest::newRow("1e15") << 1e15f << "1000000000000000";
        QTest::newRow("largest plain") << std::nextafter(1e16f, 0.0f) << "9999999000000000";
        QTest::newRow("1e16") << 1e16f << "1e+16";
        QTest::newRow("1e16, negative") << -1e16f << "-1e+16";
        QTest::newRow("largest float") << FLT_MAX << "3.4028235e+38";
        QTest::newRow("smallest subnormal") << FLT_TRUE_MIN << "1e-45";
        // Infinity is written as 1e999, which Val reads back as infinity through overflow, since
        // Val rejects the word inf.
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "1e999";
        QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity() << "-1e999";
    }
    void strFloat() {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Str(value)), expected);
    }

    // Random 32-bit patterns reach every exponent, subnormals and both zeros; a fixed seed keeps a
    // failure repeatable, and NaNs are skipped since only numbers are checked.
    void strFloatRoundTrips() {
        // Every float, written by Str and read back by Val, is the same float, sign included.
        std::mt19937 random(20261212);
        for (int i = 0; i < 200000; ++i) {
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
            if (std::isnan(value)) continue;
            const std::string text = Str(value);
            // Val yields a double and single narrows it, so the text need only be close enough to
            // round to the same float.
            const float back = ::single(Val(text));
            if (std::bit_cast<std::uint32_t>(back) != std::bit_cast<std::uint32_t>(value))
                QFAIL(qPrintable(QString("%1 read back as %2")
                                     .arg(QString::fromStdString(text))
                                     .arg(double(back), 0, 'g', 9)));
        }
    }

    void strInteger_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("60") << qint64(60) << "60";
        QTest::newRow("negative") << qint64(-2) << "-2";
        QTest::newRow("zero") << qint64(0) << "0";
        // The int64 minimum has no positive counterpart, so it cannot be written by negating and
        // printing the magnitude in int64.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
    }
    void strInteger() {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Str(std::int64_t(value))), expected);
    }

    // Format with "##" rounds to a whole number with halves away from zero and never shows a
    // negative zero: -0.3 and -0.0 both give 0. For example, 3 * 60 / 7 is 25.714..., which gives
    // 26. Non-finite values come out as inf, -inf and nan.
    void format_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ratio of the defaults") << 3.0 * 60 / 7 << "26";
        QTest::newRow("half up") << 0.5 << "1";
        QTest::newRow("half away from zero") << -0.5 << "-1";
        QTest::newRow("two and a half") << 2.5 << "3";
        QTest::newRow("below half") << 2.49 << "2";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("rounds to zero") << -0.3 << "0";
        QTest::newRow("large") << 1e20 << "100000000000000000000";
        QTest::newRow("infinity") << inf << "inf";
        QTest::newRow("negative infinity") << -inf << "-inf";
        QTest::newRow("not a number") << std::nan("") << "nan";
    }
    void format() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(Format(value, "##")), expected);
    }

    // Round also takes halves away from zero, as Format does: 2.5 goes to 3 and -2.5 to -3.
    void roundAndMin() {
        QCOMPARE(Round(2.5), 3.0);
        QCOMPARE(Round(-2.5), -3.0);
        QCOMPARE(Round(23.99), 24.0);
        QCOMPARE(Min(1, 2), 1.0);
        QCOMPARE(Min(2, 1), 1.0);
        QCOMPARE(Min(-3, 3), -3.0);
    }

    // Narrowing rounds to nearest with ties to even. 0x1.ffffffp127 lies exactly halfway between
    // FLT_MAX and 2^128, and FLT_MAX has an odd mantissa, so the tie goes up to infinity. One unit
    // lower stays FLT_MAX.
    void single_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<float>("expected");
        const float fmax = FLT_MAX;
        const float finf = std::numeric_limits<float>::infinity();
        QTest::newRow("nearest") << 0.1 << 0.1f;
        QTest::newRow("largest float") << double(FLT_MAX) << fmax;
        QTest::newRow("just below halfway") << 0x1.fffffefffffffp127 << fmax;
        QTest::newRow("halfway goes to infinity") << 0x1.ffffffp127 << finf;
        QTest::newRow("far past") << 1e300 << finf;
        QTest::newRow("far past, negative") << -1e300 << -finf;
        QTest::newRow("infinity") << inf << finf;
    }
    void single() {
        QFETCH(double, value);
        QFETCH(float, expected);
        QCOMPARE(::single(value), expected);
    }

    // integer truncates toward zero and saturates rather than overflowing. NaN gives 0, and 2^63,
    // one past the int64 maximum, clamps to max. -2^63 is exactly the minimum and converts
    // unchanged.
    void integer_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("truncates") << 60.9 << qint64(60);
        QTest::newRow("toward zero") << -2.7 << qint64(-2);
        QTest::newRow("not a number") << std::nan("") << qint64(0);
        QTest::newRow("2^63 saturates") << 0x1p63 << max;
        QTest::newRow("-2^63 fits") << -0x1p63 << min;
        QTest::newRow("huge") << 1e300 << max;
        QTest::newRow("huge negative") << -1e300 << min;
        QTest::newRow("infinity") << inf << max;
        QTest::newRow("negative infinity") << -inf << min;
    }
    void integer() {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(qint64(::integer(value)), expected);
    }
};

// The text helpers need no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
