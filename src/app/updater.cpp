#include "app/updater.h"

#include "app/utility_window.h"
#include "feed/feed_rules.h"
#include "language/i18n.h"
#include "state/preferences.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QVersionNumber>

#ifndef WENDLE_UPDATE_FEED_URL
#define WENDLE_UPDATE_FEED_URL ""
#endif
#ifndef WENDLE_FEED_HELPER
#define WENDLE_FEED_HELPER "/usr/libexec/wendle/wendle-feed"
#endif
#ifndef WENDLE_FEED_HELPER_FROM_BIN
#define WENDLE_FEED_HELPER_FROM_BIN "../libexec/wendle/wendle-feed"
#endif

using namespace Qt::StringLiterals;

namespace wendle {

namespace {

inline constexpr QLatin1StringView feedKey{"updateFeedURL"};
inline constexpr QLatin1StringView automaticKey{"automaticallyCheckForUpdates"};
inline constexpr QLatin1StringView lastCheckKey{"lastUpdateCheck"};
// The helper ends a stalled or endless transfer itself; this only catches a helper that hangs.
inline constexpr int helperGuardMs = feed::fetchDeadlineMs + 5000;

QVersionNumber parsed(QString text) {
    text = text.trimmed();
    if (text.startsWith(u'v') || text.startsWith(u'V'))
        text.remove(0, 1);
    qsizetype suffix = 0;
    const QVersionNumber number = QVersionNumber::fromString(text, &suffix);
    return suffix == text.size() ? number : QVersionNumber();
}

UpdateAnswer failure(const QString& reason) {
    UpdateAnswer answer;
    answer.kind = UpdateAnswer::Kind::failed;
    answer.reason = reason;
    return answer;
}

UpdateAnswer unreachable() {
    return failure(I18n::t(u"The update server could not be reached."_s));
}

UpdateAnswer notHttps() {
    return failure(I18n::t(u"The release feed must use https."_s));
}

} // namespace

Updater::Updater(QSettings& prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_currentVersion(QCoreApplication::applicationVersion()) {}

Updater::~Updater() {
    // A check still running ends with its updater; no helper outlives the application.
    for (QProcess* helper : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        helper->disconnect(this);
        helper->kill();
        helper->waitForFinished();
    }
}

QUrl Updater::feedUrl() const {
    const QString preferred = preferences::readString(m_prefs, feedKey, QString());
    return QUrl(preferred.isEmpty() ? QStringLiteral(WENDLE_UPDATE_FEED_URL) : preferred);
}

QString Updater::helperPath() const {
    if (!m_helperPath.isEmpty())
        return m_helperPath;
    const QString dir = QCoreApplication::applicationDirPath() + u'/';
    const QString candidates[] = {dir + u"wendle-feed"_s,
                                  dir + QStringLiteral(WENDLE_FEED_HELPER_FROM_BIN)};
    for (const QString& candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return QStringLiteral(WENDLE_FEED_HELPER);
}

int Updater::compareVersions(const QString& a, const QString& b) {
    return QVersionNumber::compare(parsed(a).normalized(), parsed(b).normalized());
}

UpdateAnswer Updater::answerFor(const QByteArray& feed, const QString& currentVersion) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(feed, &error);
    const QJsonObject object = document.object();
    const QString version = object.value(u"version"_s).toString();
    const QUrl page(object.value(u"url"_s).toString(), QUrl::StrictMode);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        parsed(version).isNull() || !page.isValid() ||
        (page.scheme() != u"https" && page.scheme() != u"http"))
        return failure(I18n::t(u"The release feed is not readable."_s));
    UpdateAnswer answer;
    answer.version = version;
    answer.page = page;
    answer.kind = compareVersions(version, currentVersion) > 0 ? UpdateAnswer::Kind::newer
                                                               : UpdateAnswer::Kind::upToDate;
    return answer;
}

void Updater::check() {
    const QUrl url = feedUrl();
    if (url.isEmpty()) {
        Q_EMIT answered(UpdateAnswer{});
        return;
    }
    if (!url.isValid() || !feed::isAllowed(url, m_allowLoopbackHttp)) {
        Q_EMIT answered(notHttps());
        return;
    }
    QStringList arguments;
    if (m_allowLoopbackHttp)
        arguments << QString(feed::allowLoopbackHttpFlag);
    arguments << u"--"_s << QString::fromLatin1(url.toEncoded());

    auto* helper = new QProcess(this);
    helper->setStandardInputFile(QProcess::nullDevice());
    helper->setStandardErrorFile(QProcess::nullDevice());
    connect(helper, &QProcess::errorOccurred, this, [this, helper](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(helper, unreachable());
    });
    connect(helper, &QProcess::finished, this,
            [this, helper](int code, QProcess::ExitStatus status) {
                finish(helper, status == QProcess::NormalExit && code == 0
                                   ? answerForHelper(helper->readAllStandardOutput())
                                   : unreachable());
            });
    m_scheduler->after(helperGuardMs, helper, [helper] { helper->kill(); });
    helper->start(helperPath(), arguments, QIODevice::ReadOnly);
}

UpdateAnswer Updater::answerForHelper(const QByteArray& output) const {
    const qsizetype end = output.indexOf('\n');
    if (end < 0)
        return unreachable();
    // Redirects may lead elsewhere; the address reached must pass the same rule.
    if (!feed::isAllowed(QUrl::fromEncoded(output.left(end), QUrl::StrictMode),
                         m_allowLoopbackHttp))
        return notHttps();
    return answerFor(output.mid(end + 1, feed::byteLimit), m_currentVersion);
}

void Updater::finish(QProcess* helper, const UpdateAnswer& answer) {
    helper->disconnect(this);
    helper->deleteLater();
    Q_EMIT answered(answer);
}

void Updater::checkInteractively(QWidget* parent) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &Updater::answered, parent,
                          [this, parent, connection](const UpdateAnswer& a) {
                              disconnect(*connection);
                              show(a, parent);
                          });
    check();
}

bool Updater::checkAutomatically(const QDateTime& now, QWidget* parent) {
    if (!m_prefs.value(automaticKey, false).toBool() || feedUrl().isEmpty())
        return false;
    const QDateTime last = m_prefs.value(lastCheckKey).toDateTime();
    if (last.isValid() && last.secsTo(now) < 24 * 60 * 60 && last <= now)
        return false;
    m_prefs.setValue(lastCheckKey, now);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &Updater::answered, parent,
                          [this, parent, connection](const UpdateAnswer& a) {
                              disconnect(*connection);
                              if (a.kind == UpdateAnswer::Kind::newer)
                                  show(a, parent);
                          });
    check();
    return true;
}

void Updater::show(const UpdateAnswer& answer, QWidget* parent) const {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(u"updateAnswer"_s);
    box->setWindowTitle(I18n::t(u"Check for Updates…"_s));
    switch (answer.kind) {
    case UpdateAnswer::Kind::newer: {
        box->setText(I18n::t(u"Wendle %1 is available."_s).arg(answer.version));
        QPushButton* open =
            box->addButton(I18n::t(u"Open Release Page"_s), QMessageBox::AcceptRole);
        connect(open, &QPushButton::clicked, box,
                [page = answer.page] { QDesktopServices::openUrl(page); });
        break;
    }
    case UpdateAnswer::Kind::upToDate:
        box->setText(I18n::t(u"Wendle is up to date."_s));
        break;
    case UpdateAnswer::Kind::failed:
        box->setText(I18n::t(u"Could not check for updates."_s));
        box->setInformativeText(answer.reason);
        break;
    case UpdateAnswer::Kind::noFeed:
        box->setText(I18n::t(u"Updates come from the system's package manager."_s));
        break;
    }
    box->addButton(QMessageBox::Close);
    // Beside the main window, which stays usable meanwhile.
    box->setModal(false);
    UtilityWindow::of(box, parent, UtilityWindow::CloseControl::never)->present();
}

} // namespace wendle
