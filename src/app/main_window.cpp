#include "app/main_window.h"

#include "app/window_controls.h"
#include "app/window_grips.h"
#include "platform/x11_window.h"
#include "state/uistate.h"
#include "state/window_frames.h"
#include "views/common/accessible_factory.h"
#include "views/common/hover_check.h"
#include "views/common/tool_tips.h"
#include "views/common/view_colours.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace wendle {

namespace {
constexpr QSize leastSize{230, 200};
constexpr int frameAnimationMs = 180;
constexpr int settleMs = 400;

// A frameless top-level widget reads as a filler; screen readers look for a frame.
class MainWindowAccessible : public QAccessibleWidget {
public:
    explicit MainWindowAccessible(MainWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}
};
} // namespace

MainWindow::MainWindow(const UIState* ui, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_ui(ui)
    , m_paper(toneColour(this, Tone::paper)) {
    useAccessible<MainWindow, MainWindowAccessible>();
    setObjectName(u"mainWindow"_s);
    setWindowTitle(u"Wendle"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(leastSize);
    resize(contentSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_controls = new WindowControls(this);
    m_grips = new WindowGrips(this);
    x11::setBackground(windowHandle(), m_paper);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(settleMs);
    connect(m_settle, &QTimer::timeout, this, &MainWindow::frameSettled);
    // The controls and the menu button show a hover look, which a menu may leave behind.
    hover::followPointerAfterPopups();
    // The menus' tooltips are read here too.
    toolTips::wrapAtReadableWidth();
    // Quitting closes every window first, and a window that refuses stops the quit: the
    // session's logout included.
    QCoreApplication::instance()->installEventFilter(this);
}

void MainWindow::setContent(QWidget* content) {
    if (m_content == content)
        return;
    delete m_content;
    m_content = content;
    if (content) {
        layout()->addWidget(content);
        content->show();
    }
    placeControls();
}

const Appearance* MainWindow::carriedAppearance() const {
    return m_ui ? &m_ui->appearance() : nullptr;
}

void MainWindow::setPaper(const QColor& paper) {
    m_paper = paper;
    x11::setBackground(windowHandle(), paper);
    update();
}

void MainWindow::setCompactMinimum(bool compact) {
    setMinimumSize(leastSize.width(), compact ? frames::compactHeight : leastSize.height());
}

QRect MainWindow::targetFrame() const {
    if (m_animation && m_animation->state() == QAbstractAnimation::Running)
        return m_animation->endValue().toRect();
    return geometry();
}

void MainWindow::applyFrame(const QRect& frame, bool animate) {
    if (m_animation)
        m_animation->stop();
    if (!animate || !isVisible()) {
        setGeometry(frame);
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(frameAnimationMs);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setGeometry(value.toRect()); });
    }
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(frame);
    m_animation->start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_quitting || !m_hideOnClose || m_hideOnClose()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    showMinimized();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        m_quitting = true;
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_paper);
    // A hairline edge keeps the card apart from a background of the same colour. It is mixed
    // into the paper beforehand: blending a translucent outline makes the raster engine start
    // worker threads that then stay in memory.
    const QColor ink = toneColour(this, Tone::label);
    const float a = 0.12f * ink.alphaF();
    const QColor edge = QColor::fromRgbF(ink.redF() * a + m_paper.redF() * (1 - a),
                                         ink.greenF() * a + m_paper.greenF() * (1 - a),
                                         ink.blueF() * a + m_paper.blueF() * (1 - a));
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), edge);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), edge);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), edge);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), edge);
}

void MainWindow::beginMove(QMouseEvent* event) {
    m_grips->beginMove(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    m_grips->beginMove(event);
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    m_settle->start();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeControls();
    m_settle->start();
}

void MainWindow::placeControls() {
    m_controls->move(0, 0);
    m_controls->raise();
}

} // namespace wendle
