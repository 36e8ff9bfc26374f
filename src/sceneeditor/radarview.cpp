/*
 * Builds a panel with a title over a ChangeSceneTargetView and passes the view's load and angle
 * signals on as its own. A scene goes in through setScene, and the direction comes back through
 * sigSceneAngle.
 */
#include "radarview.h"

#include "changescenetargetview.h"
#include "pagescript.h"
#include "zlvfileutils.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RadarView::RadarView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RadarView"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_lbTitle = new QLabel(tr("Current radar viewport"), this);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    column->addWidget(m_lbTitle);
    m_frameScene = new QFrame(this);
    m_frameScene->setObjectName(QStringLiteral("frameScene"));
    // The expanding height gives the frame all the room left under the title.
    m_frameScene->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(m_frameScene);

    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("RadarView.qss")));
    setAttribute(Qt::WA_TranslucentBackground);

    m_view = new ChangeSceneTargetView(m_frameScene);
    auto* row = new QHBoxLayout(m_frameScene);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_view);
    m_view->loadUrl(PageScript::panoramaPageUrl(QStringLiteral("angle.html?tgt=true")));

    // Signal to signal: users of the panel connect to it alone and need not know the view inside.
    connect(m_view, &CefWebView::sigLoadEnd, this, &RadarView::sigLoadEnd);
    connect(m_view, &ChangeSceneTargetView::sigSceneAngle, this, &RadarView::sigSceneAngle);
}

void RadarView::setScene(SceneManage* scene, double pan, double tilt, double fov)
{
    m_view->setScene(scene, pan, tilt, fov);
}
