#include "engine/os.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "engine/log.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace orvik {

namespace {

LocalDateTime local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday};
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Control characters are written as \xNN so that a hostile address cannot forge log lines.
std::string printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool Os::is_openable_url(std::string_view url) {
    std::size_t scheme = 0;
    if (starts_with_ignoring_case(url, "https://")) {
        scheme = 8;
    } else if (starts_with_ignoring_case(url, "http://")) {
        scheme = 7;
    } else {
        return false;
    }
    if (url.size() == scheme || url[scheme] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

bool Os::_check_url(std::string_view url) {
    if (is_openable_url(url)) return true;
    log::line("Os: refusing to open URL " + printable(url));
    return false;
}

#ifndef __EMSCRIPTEN__
DesktopOs::DesktopOs(std::string name, Browser browser) : name_(std::move(name)), browser_(browser) {}

DesktopOs::~DesktopOs() { _reap_openers(); }

bool DesktopOs::open_url(const std::string& url) {
    _reap_openers();
    if (!_check_url(url)) return false;
    if (browser_ == Browser::LogOnly) {
        log::line("Os: open URL " + url);
        return true;
    }

    // The opener's chatter must not mix into the game's console output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        log::line("Os: cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    openers_.push_back(pid);
    return true;
}

void DesktopOs::_reap_openers() {
    std::erase_if(openers_, [](pid_t pid) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        return result == pid || (result < 0 && errno == ECHILD);
    });
}

LocalDateTime DesktopOs::local_date_time() const { return local_now(); }
#endif

#ifdef __EMSCRIPTEN__
namespace {

// The address is checked before it gets here; "noopener" keeps the game's page out of reach
// of the page it opens.
EM_JS(void, open_browsing_context, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// The page copies the folder (orvik_pre.js) and keeps the count of copies in flight, so it can
// tell the player when the last save has been kept. A storage that could not be read at the
// start is never written: the copy would delete the saves it still holds.
EM_JS(void, copy_data_folder, (orvik::BrowserOs * os),
      { Module["orvikCopySaves"](function(ok) { _orvik_data_copied(os, ok ? 1 : 0); }); });

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void orvik_data_copied(orvik::BrowserOs* os, int ok) { os->_on_copied(ok != 0); }

bool BrowserOs::open_url(const std::string& url) {
    if (!_check_url(url)) return false;
    open_browsing_context(url.c_str());
    return true;
}

LocalDateTime BrowserOs::local_date_time() const { return local_now(); }

void BrowserOs::persist_data(std::function<void()> done) {
    copying_.push_back(std::move(done));
    copy_data_folder(this);
}

void BrowserOs::_on_copied(bool ok) {
    if (!ok)
        log::line("Os: the data folder could not be kept in the browser's storage; a reload may lose the last save");
    if (copying_.empty()) return;
    const std::function<void()> done = std::move(copying_.front());
    copying_.pop_front();
    done();
}
#endif

}  // namespace orvik
