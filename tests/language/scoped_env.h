#pragma once

#include <QByteArray>

#include <ctime>
#include <utility>
#include <vector>

namespace wendle::test {

// Sets environment variables for one test and puts the former values back afterwards. An empty
// value unsets the variable. Setting TZ also makes the C library reread it.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            apply(it->first, it->second);
    }

    void set(const char* name, const QByteArray& value) {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        apply(name, value);
    }

    // The region format as the language layer reads it: LC_ALL wins over LC_TIME and LANG.
    void setRegion(const QByteArray& locale) { set("LC_ALL", locale); }

private:
    static void apply(const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
        if (qstrcmp(name, "TZ") == 0)
            tzset();
    }

    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

} // namespace wendle::test
