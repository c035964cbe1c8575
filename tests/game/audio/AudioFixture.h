#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/World.h"
#include "support/TestEngine.h"

namespace testing_support {

// An engine with only the clips a test lists, and a world for the sound players; they are made
// on first use, so a test adds its clips and stored choices before touching them.
class AudioTest : public ::testing::Test {
  protected:
    void AddClips(std::initializer_list<std::string> clips) {
        for (const auto& clip : clips) {
            e.Assets().AddSound({clip, clip + ".wav", 0.2});
        }
    }
    const engine::RecordingAudio& Sink() const { return *t.audio; }

    TestEngine t;
    engine::Engine& e = *t.engine;
    vf::World world{e};
};

}  // namespace testing_support
