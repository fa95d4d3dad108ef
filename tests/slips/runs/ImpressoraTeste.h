// What the matrix-printer tests of the slip runs share: the demo database on
// the library's connection (the template again afterwards), scripted dialogs, and the workstation's matrix
// printer set to a device the test reads.
#pragma once

#include "frame/FrameFixture.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Pty.h"

namespace slipstest {

class ImpressoraDemo : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        DataBaseFixture::SetUp();
        ui::SetDialogs(&dialogos);
        qputenv("ERP_IMPRESSORA_MATRICIAL", dispositivo.Nome().toUtf8());
    }
    void TearDown() override {
        qunsetenv("ERP_IMPRESSORA_MATRICIAL");
        ui::SetDialogs(nullptr);
        DataBaseFixture::TearDown();
        testdb::Reset(); // the binary's other tests start from the template
    }
    ui::ScriptedDialogs dialogos;
    testpty::Leitor dispositivo;
};

} // namespace slipstest
