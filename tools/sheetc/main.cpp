// sheetc MANIFEST [-o OUTDIR] [--contact PNG] [--scale N]
//
// Renders every entry of one sheet manifest and writes OUTDIR/<index>.pic
// for each, and/or a contact sheet PNG. Nothing is written when any entry
// fails, so a broken sheet never leaves half-updated pictures behind.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "sheet.h"

namespace fs = std::filesystem;

namespace {

// Turns command-line arguments into one run: load the manifest, render the whole sheet in memory,
// then write the picture files, the contact sheet or both. Bad arguments end with the usage text
// and exit code 2 before any file is read. Later failures arrive as exceptions, which main prints
// before returning 1.
int Usage() {
    std::fprintf(stderr, "usage: sheetc MANIFEST [-o OUTDIR] [--contact PNG] [--scale N]\n");
    return 2;
}

// Through a temporary file of this run's own, so that a reader never sees
// half a picture and two runs into one folder never take each other's file.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::path tmp = path;
    tmp += "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f.flush()) {
            std::error_code ignored;
            fs::remove(tmp, ignored);
            throw sheetc::Error(tmp.string() + ": cannot be written");
        }
    }
    fs::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifest, outDir, contact;
    int scale = 2;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "-o" || a == "--contact" || a == "--scale") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "-o") outDir = v;
            else if (a == "--contact") contact = v;
            else {
                try {
                    // stoi throws both for text without a leading number and for a value too large
                    // for int.
                    scale = std::stoi(v);
                } catch (...) {
                    return Usage();
                }
                if (scale < 1 || scale > 16) return Usage();
            }
        } else if (!a.empty() && a[0] != '-' && manifest.empty()) {
            manifest = a;
        } else {
            // An option without its value, an unknown option and a second manifest name all end up
            // here.
            return Usage();
        }
    }
    if (manifest.empty() || (outDir.empty() && contact.empty())) return Usage();

    try {
        sheetc::Manifest m = sheetc::LoadManifest(manifest);
        std::map<int, sheetc::Image> images = sheetc::RenderSheet(m);
        if (!outDir.empty()) {
            fs::create_directories(outDir);
            for (const auto& [idx, img] : images)
                WriteFile(fs::path(outDir) / (std::to_string(idx) + ".pic"), sheetc::EncodeZpic(img));
        }
        if (!contact.empty()) {
            // A bare file name has an empty parent path, and there is no folder to create for it.
            if (fs::path(contact).has_parent_path()) fs::create_directories(fs::path(contact).parent_path());
            sheetc::WriteContactSheet(m, images, scale, contact);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheetc: %s\n", e.what());
        return 1;
    }
    return 0;
}
