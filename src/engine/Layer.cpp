#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer() {
    setSize(director().windowSize());
}

Transform Layer::toParent() const {
    const Point middle = size().at(Anchor::centre);
    return {scale(), position() + Point{middle.x * (1 - scale().x), middle.y * (1 - scale().y)}};
}

void Layer::enableTouch(int priority) {
    m_touchPriority = priority;
    listen(isRunning());
}

void Layer::enableKeys() {
    m_takesKeys = true;
    listen(isRunning());
}

void Layer::listen(bool on) {
    Input& input = director().input();
    if (m_touchPriority)
        on ? input.m_touchLayers.add(*this) : input.m_touchLayers.remove(*this);
    if (m_takesKeys)
        on ? input.m_keyLayers.add(*this) : input.m_keyLayers.remove(*this);
}

std::shared_ptr<Scene> Scene::of(std::shared_ptr<Node> layer, int depth) {
    auto scene = make<Scene>();
    scene->addChild(std::move(layer), depth);
    return scene;
}

} // namespace engine
