// Runs the game's executable headless on a script from tests/gameplay/scripts
// in a folder of its own, and reads back what the script wrote there.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Json.h"

class PlayScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a slash.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = std::filesystem::temp_directory_path() / ("casetown-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The script's exit code (-1 when it did not exit), with its output for the failure message.
    int Run(const std::string& name, std::string& out) {
        return RunScript(dir, std::filesystem::path(CASETOWN_SOURCE_DIR) / "tests/gameplay/scripts" / name, out, env);
    }
    // Runs any script file in `folder`, with the data folder `folder`/data and
    // the variables `env` ("NAME=value ...") set for the run.
    static int RunScript(const std::filesystem::path& folder, const std::filesystem::path& script, std::string& out,
                         const std::string& env = "") {
        std::string cmd = "cd " + folder.string() + " && " + env + " " + CASETOWN_EXE + " --headless --seed 5 --data-dir " +
                          (folder / "data").string() + " --script " + script.string() + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        char buf[512];
        while (p && fgets(buf, sizeof buf, p)) out += buf;
        int status = p ? pclose(p) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::optional<eng::Json> Read(const std::string& file) {
        std::ifstream in(dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return eng::ParseJson(text.str(), file);
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(dir / file); }

    std::filesystem::path dir;
    std::string env;  // variables set for the run ("NAME=value ...")
};
