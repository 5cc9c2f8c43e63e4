// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature converter's steps and window, the system information
// screen's number formats, bar, scrolling and drive letters, and the
// molar-mass window's keys, buttons and scrolling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "input/mouse.h"
#include "platform/dos/drives.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_player.h"
#include "platform/program_exit.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"
#include "tests/support/text_calls.h"
#include "tools/molar_mass_window.h"
#include "tools/system_info.h"
#include "tools/temperature_converter.h"

namespace {

// The scale letter and direction are what StepTemperature takes. The three results are whole
// degrees, because the values themselves carry fractions.
struct StepCase {
  const char* name;
  char scale;
  bool up;
  int steps;
  long long c, k, f;  // as shown
};

// All rows start from a new converter at 0 degrees Celsius. One step up on Celsius gives 33,8
// Fahrenheit, shown as 34. One step up on Fahrenheit gives 0,56 Celsius, shown as 1. A step that
// would pass absolute zero changes none of the three scales, so 274 steps down end where 273 do.
const StepCase kSteps[] = {
    {"one up on Celsius", 'C', true, 1, 1, 274, 34},
    {"one up on Fahrenheit", 'F', true, 1, 1, 274, 33},
    {"one down on Kelvin", 'K', false, 1, -1, 272, 30},
    {"273 down on Celsius", 'C', false, 273, -273, 0, -459},
    {"274 down on Celsius: no change", 'C', false, 274, -273, 0, -459},
    {"down on Fahrenheit to its limit", 'F', false, 500, -273, 0, -459},
};

// Reads the number back from the displayed text, so the rounding of TemperatureText is tested
// along with the step.
long long Shown(double value) { return std::stoll(TemperatureText(value).String()); }

TEST(TemperatureSteps, EachStepFollowsTheTable) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    TemperatureConverter t;
    for (int i = 0; i < c.steps; ++i) StepTemperature(t, c.scale, c.up);
    EXPECT_EQ(Shown(t.C), c.c);
    EXPECT_EQ(Shown(t.K), c.k);
    EXPECT_EQ(Shown(t.F), c.f);
  }
  EXPECT_EQ(TemperatureText(1234567890123.0).View(), "123456789") << "cut to 9 characters";
  // Compared as text, since Shown would read "-0" as 0 too and miss a stray minus sign.
  EXPECT_EQ(TemperatureText(-0.4).View(), "0");
}

struct FormatCase {
  std::int64_t bytes;
  const char* grouped;
  const char* short_form;
};

TEST(DiskFormats, ByteCountsAreGroupedAndShortened) {
  // The short form counts in powers of ten and cuts the rest off without rounding: 999,999 bytes
  // are 999 KB, and 1,457,664 are 1,4 MB, not 1,5. Thousands of a unit may remain, as in 9999,9 MB
  // and 1234,5 GB. The total of -1 that an unready drive reports must format too.
  const FormatCase cases[] = {
      {512, "512", "{ 0 KB }"},
      {12'345, "12,345", "{ 12 KB }"},
      {999'999, "999,999", "{ 999 KB }"},
      {1'457'664, "1,457,664", "{ 1,4 MB }"},
      {9'999'999'999, "9,999,999,999", "{ 9999,9 MB }"},
      {270'553'174'016, "270,553,174,016", "{ 270,5 GB }"},
      {1'234'567'890'123, "1,234,567,890,123", "{ 1234,5 GB }"},
      {12'345'678'901'234, "12,345,678,901,234", "{ 12,3 TB }"},
      {-1, "-1", "{ 0 KB }"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(GroupedDigits(c.bytes), c.grouped) << c.bytes;
    EXPECT_EQ(ShortBytes(c.bytes), c.short_form) << c.bytes;
  }
  EXPECT_EQ(FreePercent(0, 1'000), 0);
  EXPECT_EQ(FreePercent(1'000, 1'000), 100);
  // The percentage is rounded, unlike the short sizes: 83,468,111,872 of 270,553,174,016 is 30,85
  // %, so 31.
  EXPECT_EQ(FreePercent(83'468'111'872, 270'553'174'016), 31);
  // 2^62 times 100 does not fit in 64 bits, so the percentage cannot be taken by multiplying the
  // byte count first.
  EXPECT_EQ(FreePercent(std::int64_t{1} << 62, std::int64_t{1} << 62), 100) << "no overflow";
}

// The mounts text has the layout of Linux's /proc/mounts: device, mount point, type, options and
// two numbers. The points are expected in the order in which they get their letters.
struct DriveCase {
  const char* name;
  const char* mounts;
  std::vector<std::string> points;
};

TEST(Drives, TheLettersStandForTheMountedFileSystems) {
  // A root that is no block device still counts, while proc and tmpfs are left out. In the second
  // case /home comes before /media/usb although its line comes later.
  const DriveCase cases[] = {
      {"root only", "overlay / overlay rw 0 0\nproc /proc proc rw 0 0\n", {"/"}},
      {"block devices in the order of their mount points",
       "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/usb vfat rw 0 0\n/dev/sda2 /home ext4 rw 0 0\n"
       "tmpfs /run tmpfs rw 0 0\n",
       {"/", "/home", "/media/usb"}},
  };
  for (const DriveCase& c : cases) EXPECT_EQ(platform::DriveMountPoints(c.mounts), c.points) << c.name;
  const std::vector<std::string> points = {"/", "/home", "/media/usb"};
  // Drives are numbered from A: = 1, so the first mount point is 3, that is C:.
  EXPECT_EQ(platform::DriveOfPath(points, "/etc"), 3);
  EXPECT_EQ(platform::DriveOfPath(points, "/home/pupil"), 4);
  // A mount point must match whole path components: /homework begins with the letters of /home but
  // lies on the root.
  EXPECT_EQ(platform::DriveOfPath(points, "/homework"), 3);
  EXPECT_EQ(platform::DriveOfPath(points, "/media/usb"), 5);
  EXPECT_EQ(platform::DiskSpaceOf(1).total, -1) << "A: is never ready";
  // Z: would need a 24th mount point, as the first one takes C:.
  EXPECT_EQ(platform::DiskSpaceOf(26).total, -1);
  EXPECT_GT(platform::DiskSpaceOf(0).total, 0) << "the current drive";
  // The letter itself is skipped, since it depends on where the tests run.
  EXPECT_EQ(platform::DriveDirectory(0).substr(1, 2), ":\\");
  EXPECT_NE(platform::EquipmentWord() & (1u << 1), 0u) << "a co-processor";
}

// Gives each test its own headless host, screen, fonts and mouse, and collects the drawn texts.
// The windows keep their state in globals (converter, system_info, molar_mass), which the tests
// read after the window function has come back.
class ToolWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The working directory belongs to the whole process and some tests change it, so it is saved
    // here and put back in TearDown, even after a failed test.
    previous_ = std::filesystem::current_path();
    host_ = std::make_unique<platform::HeadlessHost>();
    // A fatal failure here skips the test body, but googletest still runs TearDown.
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    ASSERT_TRUE(test_support::RegisterFonts(1));
    test_support::StartMouse();
    test_support::RecordTexts(texts_);
  }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
    std::filesystem::current_path(previous_);
  }
  // Loads the script before the window starts, as the window runs inside this call. The tests take
  // true to mean that the window closed, and false that it was still open when the script ran out.
  bool Returns(const std::string& script, const std::function<void()>& window) {
    EXPECT_TRUE(test_support::PlayScript(*host_, script));
    return test_support::Returns(window);
  }
  // Looks for one drawing call with exactly this text at any moment of the test, not for what is
  // still on the screen.
  bool Drawn(std::string_view text) const {
    for (const test_support::TextCall& call : texts_)
      if (call.text == text) return true;
    return false;
  }
  std::unique_ptr<platform::HeadlessHost> host_;
  std::vector<test_support::TextCall> texts_;
  std::filesystem::path previous_;
};

TEST_F(ToolWindow, LeftSelectsKelvinForTheArrowsAndEndCloses) {
  EXPECT_TRUE(Returns("key Left\nkey Down\nkey End", [] { RunTemperatureConverter(198, 99, 0, 7); }));
  EXPECT_EQ(converter.SelectedRow, 2);
  EXPECT_EQ(converter.ArrowScale, 'K');
  // The Down key raises the value: 273 becomes 274.
  EXPECT_EQ(Shown(converter.K), 274);
}

TEST_F(ToolWindow, ASpinButtonSelectsItsRowButNotTheArrowsScale) {
  // The Fahrenheit row's lower spin button, then Down: a step on Celsius.
  EXPECT_TRUE(Returns("click 316 230\nkey Down\nkey Esc", [] { RunTemperatureConverter(99, 99, 0, 7); }));
  EXPECT_EQ(converter.SelectedRow, 3);
  EXPECT_EQ(converter.ArrowScale, 'C');
  // 33 Fahrenheit is 0,56 Celsius. One degree more makes 1,56 Celsius, which is 34,8 Fahrenheit,
  // shown as 35.
  EXPECT_EQ(Shown(converter.F), 35) << "33 from the spin, then 2 more from 1 degree Celsius";
}

TEST_F(ToolWindow, AHeldSpinButtonStepsOnEveryPass) {
  // The Celsius row's lower spin button held for a second: a step every
  // pass, each pass drawing the spin pair for 88 ms.
  EXPECT_FALSE(Returns("down 316 158\nwait 1000", [] { RunTemperatureConverter(99, 99, 0, 7); }));
  // 1000 ms at 88 ms a pass is a little over 11 passes, and the bounds leave room on both sides.
  EXPECT_GE(Shown(converter.C), 10);
  EXPECT_LE(Shown(converter.C), 14);
}

TEST_F(ToolWindow, TheBarIsTwoPixelsAPercent) {
  for (const int percent : {0, 100}) {
    DrawFreeBar(99, 99, percent);
    // The red part starts at x = 154, so 100 percent ends at 354 and its last checked pixel is
    // 353. At 0 percent the same sum gives 153, left of the bar's inside, where the colour is 0.
    const int right_of_red = 99 + 55 + 2 * percent;
    EXPECT_EQ(bgi::getpixel(99 + 56, 99 + 180), percent == 0 ? 14 : 4);
    EXPECT_EQ(bgi::getpixel(right_of_red - 1, 99 + 180), percent == 0 ? 0 : 4) << percent;
  }
}

TEST_F(ToolWindow, TheScrollKeysMoveOnlyALongDirectoryAndStopAtZero) {
  std::filesystem::current_path("/");
  EXPECT_TRUE(Returns("key .\nkey Esc", [] { ShowSystemInfo(99, 99, 0, 7); }));
  EXPECT_EQ(system_info.ScrollOffset, 0) << "C:\\ is short";
  const auto long_folder = std::filesystem::temp_directory_path() / "alembo-a-folder-with-a-long-name-for-the-test";
  std::filesystem::create_directories(long_folder);
  std::filesystem::current_path(long_folder);
  // Two steps forward and three back: the third must not take the offset below zero.
  EXPECT_TRUE(Returns("key .\nkey .\nkey ,\nkey ,\nkey ,\nkey Esc", [] { ShowSystemInfo(99, 99, 0, 7); }));
  EXPECT_EQ(system_info.ScrollOffset, 0);
  // The 2 key scrolls forward just as the full stop does, which makes three steps.
  EXPECT_FALSE(Returns("key .\nkey .\nkey 2", [] { ShowSystemInfo(99, 99, 0, 7); }));
  EXPECT_EQ(system_info.ScrollOffset, 3);
  // The folder must stop being the working directory before it is removed.
  std::filesystem::current_path(previous_);
  std::filesystem::remove(long_folder);
}

TEST_F(ToolWindow, TheLetterOSelectsDriveOAndCtrlOCloses) {
  // A: has no disk on any machine, so the message appears whatever file systems are mounted there.
  EXPECT_TRUE(Returns("key o\nwait 100\nkey a\nwait 100\nkey Ctrl+O", [] { ShowSystemInfo(99, 99, 0, 7); }));
  EXPECT_TRUE(Drawn("Disk is not ready !!!"));
  EXPECT_EQ(system_info.Drive, 0) << "back to the current drive";
}

// The window at (99, 99): the close box at (533-569, 108-121), "Oblicz" at
// (389-465, 143-167), "Zamknij" at (473-557, 143-167), the scroll bar's
// arrows at (525-546, 223-241) and (525-546, 309-327).
void RunMolarMassAt99() { RunMolarMass(99, 99, 0, 7); }

// Result is empty until something is computed, and then holds a mass or an error. Both an empty
// result and an error give "", so a comparison with a number fails for either.
std::string MolarMassShown() {
  const auto* mass = molar_mass.Result ? std::get_if<FormulaMass>(&*molar_mass.Result) : nullptr;
  return mass ? DecimalText(mass->MolarMass, 2).String() : "";
}

TEST_F(ToolWindow, TheMolarMassWindowClosesByEscCloseBoxZamknijAndItsHotKeys) {
  for (const char* closing : {"key Esc", "click 550 115", "click 500 155", "key Ctrl+Z", "key Alt+Z"}) {
    // A click closes with the button down: each run lets go of it first.
    EXPECT_TRUE(Returns(std::string("up\ntype H2O\n") + closing, RunMolarMassAt99)) << closing;
    EXPECT_FALSE(molar_mass.Result.has_value()) << closing << ": closing computes nothing";
  }
  EXPECT_FALSE(Returns("up\nkey z\nkey Z\nkey Space\nkey Tab\nclick 300 400", RunMolarMassAt99))
      << "letters, Space and Tab go into the field; a click outside is held inside the window";
  // One blank follows the letters, though Space and Tab were both pressed.
  EXPECT_EQ(molar_mass.Editor.Text.View(), "zZ ");
}

TEST_F(ToolWindow, CtrlXAndCtrlQInTheMolarMassWindowEndTheProgram) {
  for (const char* key : {"Ctrl+X", "Ctrl+Q"}) {
    try {
      // The exit comes as an exception through the window and Returns, so the next line is reached
      // only if the key did not end the program.
      Returns(std::string("key ") + key + "\nwait 2000", RunMolarMassAt99);
      ADD_FAILURE() << key << ": the program went on";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0) << key;
    }
  }
}

TEST_F(ToolWindow, EnterObliczAndItsHotKeysComputeWhatWasTyped) {
  for (const char* computing : {"key Enter", "click 420 155", "key Ctrl+O", "key Alt+O"}) {
    // False is wanted: computing leaves the window open. The leading "up" releases the button left
    // down by a click in the run before.
    EXPECT_FALSE(Returns(std::string("up\ntype CaSO4·2H2O\n") + computing, RunMolarMassAt99)) << computing;
    EXPECT_EQ(MolarMassShown(), "172,16") << computing << ": the middle dot as the keyboard types it";
  }
  // The letters H and P have the codes 72 and 80, which are also the second bytes of Up and Down
  // on a DOS keyboard. Backspace takes away the 3.
  EXPECT_FALSE(Returns("up\ntype HPO3\nkey Backspace\nkey Enter", RunMolarMassAt99));
  EXPECT_EQ(molar_mass.Computed.View(), "HPO") << "H and P are letters here, not Up and Down";
  // "CuSO4*5H2O" has 10 characters and each "*H2O" has 4, so five of the six typed fit into 30.
  // The mass is 249,677 + 5 x 18,015 = 339,752.
  EXPECT_FALSE(Returns("type CuSO4*5H2O*H2O*H2O*H2O*H2O*H2O*H2O\nkey Enter", RunMolarMassAt99));
  EXPECT_EQ(molar_mass.Computed.View(), "CuSO4*5H2O*H2O*H2O*H2O*H2O*H2O") << "30 characters at most";
  EXPECT_TRUE(Drawn("M = 339,75 g/mol"));
}

TEST_F(ToolWindow, ALongTableScrollsByArrowKeysAndTheBarsArrowsWithinItsRows) {
  // 17 elements: rows 0 to 9 can stand first.
  const std::string formula = "up\ntype HLiBeBCNOFNaMgAlSiPSClKCa\nkey Enter\n";
  EXPECT_FALSE(Returns(formula + "key Down\nkey Down\nkey Up", RunMolarMassAt99));
  EXPECT_EQ(molar_mass.TopRow, 1);
  EXPECT_FALSE(Returns(formula + "click 535 318\nclick 535 318", RunMolarMassAt99));
  // Eight rows are visible, so with row 2 on top the last one shown is row 9, which is Mg.
  EXPECT_EQ(molar_mass.TopRow, 2);
  EXPECT_TRUE(Drawn("Mg")) << "the tenth row, shown by scrolling";
  std::string far_down = formula;
  for (int i = 0; i < 12; ++i) far_down += "key Down\n";
  EXPECT_FALSE(Returns(far_down + "click 535 230", RunMolarMassAt99));
  // Twelve presses stop at row 9, and the click on the upper arrow then goes back one.
  EXPECT_EQ(molar_mass.TopRow, 8);
  EXPECT_FALSE(Returns("type H2O\nkey Enter\nkey Down", RunMolarMassAt99));
  EXPECT_EQ(molar_mass.TopRow, 0) << "two rows do not scroll";
}

}  // namespace
