#include "app/main_window.h"

#include "app/palette.h"
#include "app/window_controls.h"
#include "app/window_frames.h"
#include "app/window_grips.h"
#include "platform/x11_window.h"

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
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_paper(Palette::paperNS()) {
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

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_paper);
    // A hairline edge keeps the card apart from a background of the same colour.
    QColor edge = Palette::label();
    edge.setAlphaF(0.12f);
    p.setPen(edge);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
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
