#pragma once

#include "platform/global_hot_key.h"

#include <QList>

namespace wendle::test {

// A way of holding a key that answers each grab at once with what the test set.
class FakeHotKeyBackend final : public GlobalHotKey::Backend {
public:
    explicit FakeHotKeyBackend(GlobalHotKey::State answer = {GlobalHotKey::Status::held, {}, false})
        : answer(std::move(answer)) {}

    GlobalHotKey::State answer;
    QList<QKeyCombination> grabs;
    int releases = 0;

    void grab(QKeyCombination key) override {
        grabs.append(key);
        report(answer);
    }
    void release() override { ++releases; }

    // The key is pressed somewhere on the desktop.
    void pressKey() const { press(); }
    // The desktop changes its mind about the key held now.
    void change(const GlobalHotKey::State& state) {
        answer = state;
        report(state);
    }
};

} // namespace wendle::test
