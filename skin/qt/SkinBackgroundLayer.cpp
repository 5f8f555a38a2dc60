#include "SkinBackgroundLayer.h"

#include "skin/BackgroundLayerStep.h"

#include <QPainter>

void SkinBackgroundLayer::Paint(QPainter& screen, const SkinBackgroundKey& key, bool wholeWindow,
                                const std::function<void(QPainter&)>& draw) {
    switch (NextBackgroundStep(key == m_key, Kept(), wholeWindow)) {
    case BackgroundStep::DrawStraight:
        if (key != m_key) {
            m_layer = QImage();
            m_key = key;
        }
        draw(screen);
        return;
    case BackgroundStep::MakeLayer: {
        m_layer = QImage(key.pixels, QImage::Format_RGB32);
        if (!Kept()) {
            draw(screen);
            return;
        }
        m_layer.setDevicePixelRatio(key.ratio);
        QPainter layer(&m_layer);
        draw(layer);
        break;
    }
    case BackgroundStep::CopyLayer:
        break;
    }
    screen.setCompositionMode(QPainter::CompositionMode_Source);
    screen.drawImage(QPointF(0, 0), m_layer);
    screen.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
