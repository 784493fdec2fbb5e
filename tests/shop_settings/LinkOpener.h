#pragma once
// The lobby with a stand-in for the system's link opener on PATH: it writes
// its arguments to a file, so a test sees what was opened and how.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "tests/shop_settings/SettingsFixture.h"

class LinkOpenerTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        bin = dataDir() / "bin";
        std::filesystem::create_directories(bin);
        const std::filesystem::path opener = bin / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out().string() << ".part'\nmv '"
                              << out().string() << ".part' '" << out().string() << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        engine::log::setSink({});
        SettingsTest::TearDown();
    }
    std::filesystem::path out() const { return dataDir() / "opened"; }
    // The settings file with one link setting.
    void configureLink(const std::string& key, const std::string& url) {
        std::ofstream(dataDir() / "settings.json") << "{\"" << key << "\": \"" << url << "\"}";
    }
    // The opener's arguments: count, then the first one; empty when it did not run.
    std::pair<std::string, std::string> opened(std::chrono::milliseconds wait) const {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!std::filesystem::exists(out()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out());
        std::string count, arg;
        std::getline(in, count);
        std::getline(in, arg);
        return {count, arg};
    }

    std::filesystem::path bin;
    std::string oldPath;
};
