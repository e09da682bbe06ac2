// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Radicale server for a test, through tests/e2e/caldav_support.bash: user
// alice (password "secret") with one calendar "work", its storage in a
// folder of its own; ended with the test. And python3-caldav as an
// independent client of it.

#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <string>

class RadicaleServer {
public:
    // bTls: over HTTPS with a self-signed certificate.
    explicit RadicaleServer(bool bTls = false)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty())
            return;
        const QString script = QStringLiteral(
            "source \"$1\"\n"
            "trap 'caldav_stop; exit 0' TERM EXIT\n"
            "caldav_start \"$2\" alice secret || exit 1\n"
            "echo \"BASE $CALDAV_BASE\"\n"
            "echo \"CAL $(caldav_make_calendar work)\"\n"
            "wait \"$CALDAV_PID\"\n");
        if (bTls) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("CALDAV_TLS"), QStringLiteral("1"));
            m_process.setProcessEnvironment(env);
        }
        m_process.start(QStringLiteral("bash"),
                        {QStringLiteral("-c"), script, QStringLiteral("bash"),
                         QStringLiteral(ORVANE_SOURCE_DIR "/tests/e2e/caldav_support.bash"), m_dir.path()});
        QElapsedTimer timer;
        timer.start();
        QByteArray out;
        while (timer.elapsed() < 20000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(100);
            out += m_process.readAllStandardOutput();
            for (const QByteArray& line : out.split('\n')) {
                if (line.startsWith("BASE "))
                    m_base = QUrl(QString::fromUtf8(line.mid(5)));
                else if (line.startsWith("CAL "))
                    m_calendar = QUrl(QString::fromUtf8(line.mid(4)));
            }
            if (m_calendar.isValid() && !m_calendar.isEmpty())
                return;
        }
        m_base = QUrl();
    }
    ~RadicaleServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
    }

    bool Running() const { return m_calendar.isValid() && !m_calendar.isEmpty(); }
    QUrl Base() const { return m_base; }
    QUrl Calendar() const { return m_calendar; }

    // Runs Python with `cal` bound to the calendar through python3-caldav;
    // returns what it printed, or "FAILED ..." on an error.
    std::string Python(const std::string& code) const
    {
        QProcess p;
        const QString prologue = QStringLiteral(
            "import sys, caldav\n"
            "client = caldav.DAVClient(url=sys.argv[1], username='alice', password='secret', ssl_verify_cert=False)\n"
            "cal = client.calendar(url=sys.argv[2])\n");
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), prologue + QString::fromStdString(code),
                                                      m_base.toString(), m_calendar.toString()});
        p.waitForFinished(20000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return "FAILED " + p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QUrl m_base;
    QUrl m_calendar;
};

// Runs the event loop until done holds, for at most 15 seconds.
template <class Pred> bool AwaitReply(Pred done) { return SpinUntil(done, 15000); }
