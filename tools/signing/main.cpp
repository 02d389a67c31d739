#include "launcher/SignedModule.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using namespace rummy::launcher;
using std::filesystem::path;

constexpr auto USAGE = R"(usage: module_signer keygen KEY
       module_signer public KEY OUT.inc
       module_signer sign   KEY MODULE OUT VERSION --interface NAME
       module_signer sign   KEY MODULE OUT VERSION --interface-of FILE...
       module_signer resign KEY SIGNED OUT VERSION)";

std::string read(const path& file) {
    std::ostringstream bytes;
    if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + file.string());
    return bytes.str();
}

void write(const path& file, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

PrivateKey readKey(const path& file) {
    const std::string bytes = read(file);
    PrivateKey key{};
    if (bytes.size() != key.size())
        throw std::runtime_error(file.string() + " is not a key");
    std::ranges::copy(bytes, key.begin());
    return key;
}

/// An existing key is kept, because the launchers that trust it would refuse a new one.
void makeKey(const path& file) {
    if (std::filesystem::exists(file))
        return;
    umask(S_IRWXG | S_IRWXO);
    const PrivateKey key = makePrivateKey();
    write(file, std::string(key.begin(), key.end()));
}

void writePublicKey(const path& key, const path& out) {
    std::string numbers;
    for (const unsigned char byte : publicKeyOf(readKey(key)))
        numbers += std::to_string(byte) + ",";
    write(out, numbers + "\n");
}

/// The same code for the same launcher under another version, as a rebuild that changed nothing would be.
void resign(const path& key, const path& signedModule, const path& out, const std::string& version) {
    const PrivateKey privateKey = readKey(key);
    const std::string bytes = read(signedModule);
    const auto module = verifyModule(bytes, publicKeyOf(privateKey));
    if (!module)
        throw std::runtime_error(signedModule.string() + " is not signed with " + key.string());
    write(out, signModule(std::string(module->code), module->stamp.shellInterface, version, privateKey));
}

/// A launcher compares module versions as numbers, and refuses a module whose version it cannot compare.
const std::string& numbered(const std::string& version) {
    if (!isNumberedVersion(version))
        throw std::runtime_error("the version '" + version +
                                 "' is not whole numbers between dots, such as 2.4.10");
    return version;
}

void run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments[0];
    const bool isNamed = arguments.size() == 7 && arguments[5] == "--interface";
    if (command == "keygen" && arguments.size() == 2) {
        makeKey(arguments[1]);
    } else if (command == "public" && arguments.size() == 3) {
        writePublicKey(arguments[1], arguments[2]);
    } else if (command == "sign" &&
               (isNamed || (arguments.size() >= 7 && arguments[5] == "--interface-of"))) {
        std::string interfaceName;
        for (std::size_t i = 6; i < arguments.size(); ++i)
            interfaceName += isNamed ? arguments[i] : read(arguments[i]);
        write(arguments[3],
              signModule(read(arguments[2]), interfaceName, numbered(arguments[4]), readKey(arguments[1])));
    } else if (command == "resign" && arguments.size() == 5) {
        resign(arguments[1], arguments[2], arguments[3], numbered(arguments[4]));
    } else {
        throw std::runtime_error(USAGE);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
