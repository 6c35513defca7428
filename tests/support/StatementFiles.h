// The statement files of tests/data/statements: every statement text and PL/SQL block the system
// sends, read by the statement tests and by the translator benchmark.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

struct CorpusStatement
{
    std::string id;
    std::string file;
    std::string text;
};

// gtest prints a parameter of a failing case with this: the id is what names it.
inline void PrintTo(const CorpusStatement &statement, std::ostream *out)
{
    *out << statement.id;
}

// A file holds statements, each opened by "-- id: <id> — <what it is>", followed by optional
// "-- fill: ..." and "-- mended: ..." notes, then the text up to a line holding only "/".
inline void readStatements(const std::filesystem::path &path, std::vector<CorpusStatement> &out)
{
    const auto startsWith = [](const std::string &line, const char *prefix) { return line.rfind(prefix, 0) == 0; };
    std::ifstream in(path);
    std::string line;
    CorpusStatement *current = nullptr;
    bool inText = false;
    while (std::getline(in, line)) {
        if (!current) {
            if (!startsWith(line, "-- id: "))
                continue;
            const std::string rest = line.substr(7);
            out.push_back({rest.substr(0, rest.find(' ')), path.filename().string(), {}});
            current = &out.back();
            inText = false;
        } else if (line == "/") {
            current = nullptr;
        } else if (!inText && (startsWith(line, "-- fill: ") || startsWith(line, "-- mended: "))) {
            continue;
        } else {
            current->text += inText ? "\n" + line : line;
            inText = true;
        }
    }
}

// Every statement of the .sql files of `directory`, files in name order.
inline std::vector<CorpusStatement> loadStatements(const std::filesystem::path &directory)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".sql")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<CorpusStatement> statements;
    for (const auto &file : files)
        readStatements(file, statements);
    return statements;
}

// The text of the statement `id` of one statement file.
inline std::string statementText(const std::filesystem::path &file, const std::string &id)
{
    std::vector<CorpusStatement> statements;
    readStatements(file, statements);
    for (const CorpusStatement &statement : statements)
        if (statement.id == id)
            return statement.text;
    throw std::runtime_error("no statement " + id + " in " + file.string());
}
