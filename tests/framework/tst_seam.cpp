/*
 * Checks that a Seam runs the function it was built with until Replace hands back a guard. While
 * that guard lives, the Seam runs the replacement instead. When the guard is destroyed, the Seam
 * returns to whatever was in place before, so nested replacements unwind innermost first.
 */
#include "framework/Seam.h"

#include <QtTest>

#include <string>

namespace {

// The original function; a result of 0 shows the replacements are gone.
int real() {
    return 0;
}

} // namespace

class TestSeam : public QObject {
    Q_OBJECT
private slots:
    void replacementStandsInWhileItLives() {
        framework::Seam<int()> seam(real);
        {
            const auto one = seam.Replace([] { return 1; });
            QCOMPARE(seam(), 1);
        }
        // The guard went out of scope at the closing brace, which alone restores the original.
        QCOMPARE(seam(), 0);
    }

    // A fixture's replacement and one a single test adds on top of it.
    void innerReplacementGivesBackTheOuterOne() {
        framework::Seam<int()> seam(real);
        const auto outer = seam.Replace([] { return 1; });
        {
            const auto inner = seam.Replace([] { return 2; });
            QCOMPARE(seam(), 2);
        }
        QCOMPARE(seam(), 1);
    }

    void argumentsAndResultPassThrough() {
        framework::Seam<std::string(const std::string&, int)> seam(
            [](const std::string& text, int n) { return text + std::to_string(n); });
        QCOMPARE(seam("a", 1), std::string("a1"));
        const auto twice = seam.Replace(
            [](const std::string& text, int n) { return text + text + std::to_string(n); });
        QCOMPARE(seam("a", 2), std::string("aa2"));
    }
};

QTEST_APPLESS_MAIN(TestSeam)
#include "tst_seam.moc"
