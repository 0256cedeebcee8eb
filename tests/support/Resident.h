#pragma once
// How far the process's resident memory rises above where it stood, from /proc/self/status.
// Under AddressSanitizer freed memory is held back and shadowed, so sizes say nothing there.

#include <QFile>
#include <QtTest>

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool addressSanitized = true;
#else
inline constexpr bool addressSanitized = false;
#endif

// The peak resident size since it was made, as growth over the size at that moment.
class ResidentGrowth {
public:
    ResidentGrowth() : reset(resetPeak()), start(kibibytes("VmRSS")) {}

    // Mebibytes the peak lies above the start; -1 where the system does not say.
    qint64 PeakMiB() const {
        const qint64 peak = kibibytes("VmHWM");
        return reset && start > 0 && peak > 0 ? (peak - start) / 1024 : -1;
    }

private:
    static bool resetPeak() {
        QFile refs("/proc/self/clear_refs");
        return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
    }
    static qint64 kibibytes(const QByteArray& field) {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).simplified().split(' ').value(0).toLongLong();
        return -1;
    }

    bool reset;
    qint64 start;
};

// Last in a test: skips where sizes say nothing, else fails when `grownMiB` reached `limitMiB`.
#define VERIFY_GREW_LESS_THAN(grownMiB, limitMiB)                                                  \
    do {                                                                                           \
        if (addressSanitized) QSKIP("Resident sizes are not measured under AddressSanitizer");     \
        if ((grownMiB) < 0) QSKIP("This system does not report the peak resident size");           \
        QVERIFY2((grownMiB) < (limitMiB),                                                          \
                 qPrintable(QString("The resident size grew by %1 MiB").arg(grownMiB)));           \
    } while (false)
