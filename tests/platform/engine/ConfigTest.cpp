/*
 * Checks how the engine's configuration calls judge a settings file: whether a file counts as
 * usable, how unusable values are reported and replaced, which radio and tone reader types open,
 * and which serial devices are listed. Each test seeds an in-memory INI file, often edits single
 * keys with WritePrivateProfileString, and then reads the status returned by scan_config_check,
 * scan_config_init or the open calls. Reports reach the user as message boxes that are answered
 * beforehand with ExpectBox and read back from BoxLog.
 */
#include "EngineTest.h"
#include "platform/records/DecoderModel.h"
#include "platform/records/RadioModel.h"
#include "platform/testkit/TempFolder.h"
#include "platform/win/core/MessageBox.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace hb::engine {
namespace {

namespace rec = hb::records;

class ConfigTest : public EngineTest {
protected:
    // Not a real file: hb::win::ini::Seed and the profile functions keep its contents for the
    // test.
    static constexpr const char* kPath = "/virtual/Config.ini";
};

TEST_F(ConfigTest, CheckAcceptsAFileWithOneRadioThatCanBeDriven) {
    // A missing file and an empty one both fail, so a usable configuration needs at least one
    // radio that can be driven.
    EXPECT_TRUE(rec::IsFailureStatus(scan_config_check(kPath))); // no file at all
    hb::win::ini::Seed(kPath, "");
    EXPECT_TRUE(rec::IsFailureStatus(scan_config_check(kPath)));

    // Radio 1 has no port, radio 2 an unknown model; radio 4 is fine (3 is missing).
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=NoPort\nRadio#2=Odd\nRadio#4=Pro\n"
                              "[NoPort]\nType=2\n[Odd]\nType=7\nPort=SIM\n"
                              "[Pro]\nType=258\nPort=sim\n");
    // One usable radio is enough: radio 4 passes even though radios 1 and 2 do not and slot 3 is
    // absent.
    EXPECT_EQ(scan_config_check(kPath), 0);
    WritePrivateProfileString("Pro", "Port", "COM1", kPath);
    EXPECT_TRUE(rec::IsFailureStatus(scan_config_check(kPath)));
    // A serial radio makes a usable configuration even while its port is not there.
    WritePrivateProfileString("Pro", "Port", "/dev/ttyUSB-none", kPath);
    EXPECT_EQ(scan_config_check(kPath), 0);
    // Opening still reports the absent port: the check accepts the configuration, but the device
    // cannot open.
    EXPECT_EQ(scan_open_device("Pro", {}, 0), rec::kStatusNoSuchPort);

    // The scripted verdict overrides the result of a file that otherwise passes. A null path is
    // rejected with kStatusInvalidArgument before any verdict applies.
    EngineSim::SetConfigVerdict(rec::kStatusNotSupported);
    EXPECT_EQ(scan_config_check(kPath), rec::kStatusNotSupported);
    EXPECT_EQ(scan_config_check(nullptr), kStatusInvalidArgument);
}

TEST_F(ConfigTest, ValuesThatCannotBeUsedAreSaidOnceWithTheirKeyAndWhatIsUsedInstead) {
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=Scanner\nRadio#2=Folder\n"
                              "[Scanner]\nType=258\nPort=SIM\nBaud=7\nReplyTimeout=-5\nRate=0\n"
                              "[Folder]\nType=258\nPort=/dev/pts\nBaud=19200\nRate=5000\n");
    // ExpectBox answers the coming message box with IDOK. BoxLog then holds its text, with every
    // unusable value gathered into that single box.
    hb::win::ExpectBox({"", IDOK, "Radio Settings"});
    EXPECT_EQ(scan_config_check(kPath), 0);
    ASSERT_EQ(hb::win::BoxLog().size(), 1u);
    EXPECT_EQ(hb::win::BoxLog()[0].text,
              std::string("The settings file ") + kPath +
                  " holds values that cannot be used:\n"
                  "Baud=7 in section [Scanner] is not a rate a serial port runs at (1200 to "
                  "115200); 9600 is used instead.\n"
                  "ReplyTimeout=-5 in section [Scanner] is not a number of milliseconds above 0; "
                  "1000 is used instead.\n"
                  "Rate=0 in section [Scanner] is not a number of channels a second from 1 to "
                  "1000; 40 is used instead.\n"
                  "Rate=5000 in section [Folder] is not a number of channels a second from 1 to "
                  "1000; 1000 is used instead.\n"
                  "Port=/dev/pts in section [Folder] is not a serial device; the radio is not "
                  "opened until it names one.");
    // Said once: the next check (the configuration dialog closed) is silent.
    EXPECT_EQ(scan_config_check(kPath), 0);
    // The second check shows no further box, even though the file still holds the same values.
    EXPECT_EQ(hb::win::BoxLog().size(), 1u);
}

TEST_F(ConfigTest, ARadioAtHostAndPortOfARigctldIsAUsableConfiguration) {
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=Remote\n"
                              "[Remote]\nType=258\nPort=192.0.2.7:4532\nRigModel=2\n");
    // A host:port value together with a numeric RigModel passes without any box.
    EXPECT_EQ(scan_config_check(kPath), 0);
    EXPECT_TRUE(hb::win::BoxLog().empty());
    // Without a Hamlib model nothing could drive it.
    WritePrivateProfileString("Remote", "RigModel", nullptr, kPath);
    EXPECT_EQ(scan_config_check(kPath), rec::kStatusNotSupported);
    EXPECT_TRUE(hb::win::BoxLog().empty());

    WritePrivateProfileString("Remote", "RigModel", "dummy", kPath);
    hb::win::ExpectBox({"", IDOK, "Radio Settings"});
    // A non-numeric RigModel gives the same status as a missing one, and is also reported in a
    // box.
    EXPECT_EQ(scan_config_check(kPath), rec::kStatusNotSupported);
    ASSERT_EQ(hb::win::BoxLog().size(), 1u);
    EXPECT_EQ(hb::win::BoxLog()[0].text,
              std::string("The settings file ") + kPath +
                  " holds values that cannot be used:\n"
                  "RigModel=dummy in section [Remote] is not a Hamlib model number; the radio is "
                  "not driven through Hamlib.");
}

TEST_F(ConfigTest, TheEngineDrivesEveryModelOfTheModelTables) {
    for (const rec::RadioModel& model : rec::RadioModels()) {
        // Every radio model is seeded into the engine's own settings file under one section and
        // must open and close cleanly.
        hb::win::ini::Seed(kSettings,
                           "[Radio]\nType=" + std::to_string(model.type) + "\nPort=SIM\n");
        const std::uint16_t device = scan_open_device("Radio", {}, 0);
        EXPECT_FALSE(rec::IsFailureStatus(device)) << model.name;
        EXPECT_EQ(scan_close_device(device), 0) << model.name;
    }
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=Test\n[Test]\nType=254\nPort=SIM\n");
    EXPECT_EQ(scan_config_check(kPath), 0);
    // A type of neither table, and a tone reader type where a radio belongs.
    for (const int type : {7, 72}) {
        WritePrivateProfileString("Test", "Type", std::to_string(type).c_str(), kPath);
        EXPECT_TRUE(rec::IsFailureStatus(scan_config_check(kPath))) << type;
        EXPECT_EQ(scan_open_device("Test", {}, 0), rec::kStatusNotSupported) << type;
    }

    // Every tone reader of the table serves a tone engine; a radio type does not.
    EngineSim::SetSettingsFile(kSettings);
    std::vector<std::uint8_t> block = ThreeChannels();
    for (const rec::DecoderModel& model : rec::DecoderModels()) {
        hb::win::ini::Seed(kSettings, "[Radios]\nRadio#1=Scanner\n[Scanner]\nType=254\n"
                                      "Port=SIM\n[Vela*Quin]\nToneReadersInstalled=1\n"
                                      "[Connections]\nReader#1=Radio#1\n"
                                      "[ToneReaders]\nReader#1=Reader\n[Reader]\nType=" +
                                          std::to_string(model.type) + "\nPort=SIM\n");
        const std::uint16_t engine = scan_create_single_tone("Scanner", block.data(), {}, 0);
        EXPECT_FALSE(rec::IsFailureStatus(engine)) << model.name;
        EXPECT_EQ(scan_destroy_engine(engine), 0) << model.name;
    }
    WritePrivateProfileString("Reader", "Type", "254", kSettings);
    // Putting a radio type in the reader's place makes engine creation fail with
    // kStatusDecoderFailure.
    EXPECT_EQ(scan_create_single_tone("Scanner", block.data(), {}, 0), rec::kStatusDecoderFailure);
}

TEST_F(ConfigTest, InitNeverWritesARadioIntoTheUsersFile) {
    // An empty file, and one whose radio cannot be driven, stay as they are.
    for (const char* text : {"", "[Settings]\nUseCompactView=1\n[Radios]\nRadio#1=Old\n"
                                 "[Old]\nType=0\n[Simulated Radio]\nNote=taken\n"}) {
        hb::win::ini::Seed(kPath, text);
        const std::string before = hb::win::ini::Dump(kPath);
        const std::size_t writes = IniWrites(kPath).size();
        // Each file fails init, and the count of INI writes and the dumped text both stay as they
        // were.
        EXPECT_TRUE(rec::IsFailureStatus(scan_config_init(kPath)));
        EXPECT_EQ(IniWrites(kPath).size(), writes);
        EXPECT_EQ(hb::win::ini::Dump(kPath), before);
        EXPECT_TRUE(rec::IsFailureStatus(scan_config_check(kPath)));
    }

    // A usable file is taken up as the engine's settings file, unchanged, and its radio runs.
    hb::win::ini::Seed(kPath, "[Radios]\nRadio#1=Pro\n[Pro]\nType=2\nPort=SIM\n");
    const std::size_t writes = IniWrites(kPath).size();
    // A usable file passes init without a single write, and an engine then opens its radio.
    EXPECT_EQ(scan_config_init(kPath), 0);
    EXPECT_EQ(IniWrites(kPath).size(), writes);
    const std::vector<std::uint8_t> block = ThreeChannels();
    EXPECT_FALSE(rec::IsFailureStatus(scan_create_single_engine("Pro", block.data(), {}, 0)));
}

TEST_F(ConfigTest, ComPortsAreTheMachinesSerialDevicesAndTheScriptedOnes) {
    // The folder is held in an optional so that reset() can end the TempFolder partway through the
    // test.
    std::optional<hb::testkit::TempFolder> ports{"hbports"};
    const std::string folder = ports->Path();
    for (const char* name : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "tty0", "ttyS", "null"}) {
        std::ofstream(folder + "/" + name) << "";
    }
    EngineSim::SetSerialDeviceFolder(folder);
    EngineSim::AddComPort(folder + "/ttyUSB7");
    EngineSim::AddComPort(folder + "/ttyS2");
    // Devices are sorted by family and then by number, so ttyS2 comes before ttyS10. The scripted
    // ttyUSB7 sits among the folder's devices, and the scripted ttyS2, also present in the folder,
    // is listed only once. The files tty0, ttyS and null are left out.
    EXPECT_EQ(CGlobalRadioConfig::EnumerateLocalComPorts(),
              (std::vector<std::string>{folder + "/ttyS2", folder + "/ttyS10", folder + "/ttyUSB0",
                                        folder + "/ttyUSB7", folder + "/ttyACM1"}));
    ports.reset();

    // With the folder gone, the list holds only the two scripted ports.
    EngineSim::SetSerialDeviceFolder(folder); // gone: only the scripted ones remain
    EXPECT_EQ(CGlobalRadioConfig::EnumerateLocalComPorts().size(), 2u);
}

} // namespace
} // namespace hb::engine
