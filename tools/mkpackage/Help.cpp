/*
 * Holds the usage texts as constant strings, one for the tool as a whole and one for a command,
 * with no code that runs. A text is written as adjacent string literals, which the compiler joins
 * into one, so a row needs its own \n or it runs into the next. Including Help.h matters here: a
 * const pointer at namespace scope is private to its source file unless an extern declaration
 * comes first, and without it the other files would fail to link.
 */
#include "Help.h"

namespace mkpackage::help {

// The exit statuses named here are a contract with scripts: list(), for example, returns 0 when it
// read everything and 1 when it did not. The rows continuing a description are padded with spaces
// to the column where the description starts, so a longer command line means realigning them by
// hand.
const char* const Overview = "usage: mkpackage COMMAND ...\n"
                             "Makes and inspects the two files that the setup program installs from: config.txt and\n"
                             "installdat.dat, side by side in a folder or carried inside a single-file setup.exe.\n"
                             "\n"
                             "commands:\n"
                             "  build SOURCE_DIR OUT_DIR --name NAME --folder FOLDER [...]\n"
                             "                        pack the files of SOURCE_DIR into a package in OUT_DIR\n"
                             "  check DIR             read a package as the installer would and report every problem\n"
                             "  list DIR              print a package's file table\n"
                             "  extract DIR TARGET    cut a package's files out into TARGET\n"
                             "DIR is a package folder or a single-file setup.exe.\n"
                             "\n"
                             "Run 'mkpackage COMMAND --help' for a command's options.\n"
                             "Exit status: 0 done, 1 refused or a problem found, 2 the command line was wrong.\n";

// The options in square brackets may be left out, and the dots after --shortcut mean that it may
// be repeated. The doubled backslash in the source prints as a single one. The size limit,
// 2147483647, is 2^31 - 1, so a file of exactly 2 GiB is one byte too large. The refusals in
// PackageFolder.cpp and Manifest.cpp send the user to this command and its --single-file option by
// name, so a renamed option must change there too.
const char* const Build = "usage: mkpackage build SOURCE_DIR OUT_DIR --name NAME --folder FOLDER\n"
                          "                       [--group GROUP] [--shortcut FILE]... [--note TEXT]\n"
                          "                       [--setup PATH [--single-file]]\n"
                          "Packs every file of SOURCE_DIR into OUT_DIR/config.txt and OUT_DIR/installdat.dat, or,\n"
                          "with --single-file, into one program, OUT_DIR/setup.exe; config.txt ends in a checksum\n"
                          "list: the SHA-256 of each file, which the installer checks.\n"
                          "\n"
                          "  --name NAME       the program's name, shown in every window of the installer\n"
                          "  --folder FOLDER   the install folder, made under the directory that the user picks\n"
                          "                    (a trailing \\ is added)\n"
                          "  --group GROUP     the Start-menu group for the shortcuts (default: NAME)\n"
                          "  --shortcut FILE   a packed file to make a Start-menu shortcut to; up to three\n"
                          "  --note TEXT       a note kept in config.txt, read by nothing (default: empty)\n"
                          "  --setup PATH      also copy a built setup program into OUT_DIR as setup.exe, so that\n"
                          "                    OUT_DIR is ready to ship; not a single-file setup, which would\n"
                          "                    install the package it carries. Without --setup, such a setup.exe\n"
                          "                    already in OUT_DIR is removed\n"
                          "  --single-file     write only OUT_DIR/setup.exe: the --setup program (the unsigned\n"
                          "                    release build) with the package after it. It works under any name,\n"
                          "                    wherever it is started, and may be signed afterwards\n"
                          "\n"
                          "Files go in byte order of their names, so the same SOURCE_DIR always makes the same\n"
                          "package. mkpackage refuses, and writes nothing, when SOURCE_DIR is empty or holds a\n"
                          "subfolder, when a name is one the installer refuses or holds anything but printable\n"
                          "ASCII, when two names differ only in letter case, when a file has more than\n"
                          "2147483647 bytes, or when a shortcut names no packed file; it says which and why.\n";

// The other commands lean on this one: list() ends its error messages with a hint to run check on
// the same folder, so the command must keep this name and its single DIR argument. The text
// separates problems, which give status 1, from warnings, which leave it at 0; a new finding has
// to be put on one side or the other, here as well as in the code.
const char* const Check = "usage: mkpackage check DIR\n"
                          "Reads the package in DIR (a folder or a single-file setup.exe) as the installer would,\n"
                          "and prints its lines, its file table (size, offset in installdat.dat, name), and whether\n"
                          "installdat.dat's length matches the sizes. Then it lists every problem: names the\n"
                          "installer refuses, shortcuts that name no packed file, lines that are not integers (with\n"
                          "the installer's message), a data file too short for the table, a damaged checksum list,\n"
                          "files whose bytes differ from their SHA-256 in it, a setup.exe beside the files that\n"
                          "carries a package of its own. A line after the table that looks like the checksum list's\n"
                          "marker but is not it is a warning: the installer then checks nothing. Lines are counted\n"
                          "from 1, as text editors count them.\n"
                          "Exit status 0 when the package would install cleanly (warnings or not), 1 otherwise.\n";

// The status 1 described here comes from several places in list(): an unreadable file count, a
// damaged checksum list, damage in the texts that the package carries, and a table with entries
// missing or no data size. The hint to run check matches the one that list() prints.
const char* const List = "usage: mkpackage list DIR\n"
                         "Prints the file table of the package in DIR (a folder or a single-file setup.exe): each\n"
                         "file's size, its offset in installdat.dat, its SHA-256 when the package has a checksum\n"
                         "list, and its name.\n"
                         "Exit status 1 when the table or the list cannot be read whole; run\n"
                         "'mkpackage check DIR' to see why.\n";

// The 256 MiB threshold is 268435456 bytes. Progress goes to standard error, so standard output
// stays free of it when it is redirected.
const char* const Extract = "usage: mkpackage extract DIR TARGET\n"
                            "Cuts the files of the package in DIR (a folder or a single-file setup.exe) out into the\n"
                            "folder TARGET (made if missing) with the installer's own extraction, as an install would\n"
                            "lay them out, but without windows, shortcuts or a copy of config.txt. Files in TARGET\n"
                            "with the same names are replaced. With a checksum list, a file whose bytes differ from it\n"
                            "is removed and the extraction stops there, as the installer would.\n"
                            "Packages over 256 MiB show their progress on standard error.\n";

}  // namespace mkpackage::help
