// ocels-icon OUT.png [SIZE]: writes the game's icon (the install puts it with the desktop entry).
#include "app/icon/AppIcon.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: ocels-icon OUT.png [SIZE]\n";
        return 2;
    }
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::cerr << "ocels-icon: the size must be 16 to 1024\n";
        return 2;
    }
    if (!ocels::ImageFile::SavePng(argv[1], ocels::MakeAppIcon(size))) {
        std::cerr << "ocels-icon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
