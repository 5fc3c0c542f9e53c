#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace orvik {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday; 1 January 1970 was a Thursday
};

// What the game asks of the operating system.
class Os {
public:
    virtual ~Os() = default;

    // "Linux", "Android", "HTML5", …: the game hides store controls in the browser build.
    virtual std::string name() const = 0;
    // The logical screen in scene units.
    virtual int screen_width() const = 0;
    virtual int screen_height() const = 0;
    // Opens an http(s) address in the system browser. Any other address is refused with
    // the log line "Os: refusing to open URL <url>" and false.
    virtual bool open_url(const std::string& url) = 0;
    virtual LocalDateTime local_date_time() const = 0;
    // Makes what was written in the data folder last beyond this run, then calls `done` on the
    // main thread. A written file already lasts on the desktop, so `done` runs at once there;
    // the browser copies the folder into the page's storage first and calls it at a later frame.
    virtual void persist_data(std::function<void()> done) { done(); }

    // Only http:// and https:// addresses with a host and without whitespace or control
    // characters: the address goes to an outside program and must not smuggle anything in.
    static bool is_openable_url(std::string_view url);

protected:
    // Logs the refusal when the address is not openable.
    static bool _check_url(std::string_view url);
};

#ifndef __EMSCRIPTEN__
// The real system of a desktop build, which may pretend to be another one (--os NAME).
class DesktopOs : public Os {
public:
    // A scripted run opens no browser windows: it only logs "Os: open URL <url>".
    enum class Browser { Open, LogOnly };

    explicit DesktopOs(std::string name = "Linux", Browser browser = Browser::Open);
    ~DesktopOs() override;
    DesktopOs(const DesktopOs&) = delete;
    DesktopOs& operator=(const DesktopOs&) = delete;

    std::string name() const override { return name_; }
    int screen_width() const override { return 1280; }
    int screen_height() const override { return 720; }
    // Starts xdg-open directly (no shell) and does not wait for it; finished openers are
    // reaped on later calls and at destruction, without blocking.
    bool open_url(const std::string& url) override;
    LocalDateTime local_date_time() const override;

private:
    void _reap_openers();

    std::string name_;
    Browser browser_;
    std::vector<pid_t> openers_;
};
#endif

#ifdef __EMSCRIPTEN__
// The browser build: the page is the system. The data folder is IndexedDB, mounted and read
// in by the page before the game starts (web/orvik_pre.js); every persist_data copies it back.
class BrowserOs : public Os {
public:
    BrowserOs() = default;
    BrowserOs(const BrowserOs&) = delete;
    BrowserOs& operator=(const BrowserOs&) = delete;

    std::string name() const override { return "HTML5"; }
    int screen_width() const override { return 1280; }
    int screen_height() const override { return 720; }
    // Opens a new browsing context of the page's own (window.open); nothing is spawned.
    bool open_url(const std::string& url) override;
    LocalDateTime local_date_time() const override;
    // The folder goes into IndexedDB whole, in one transaction begun before this returns, so a
    // page that is closing keeps the save it has just written; `done` runs once IndexedDB holds
    // it, the requests answered in the order they were made.
    void persist_data(std::function<void()> done) override;

    // The page's answer to the oldest copy not yet answered.
    void _on_copied(bool ok);

private:
    std::deque<std::function<void()>> copying_;
};
#endif

}  // namespace orvik
