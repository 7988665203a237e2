#pragma once

#include <string>
#include <vector>

#include "content/core/build.h"
#include "content/core/toml_file.h"
#include "content/people/render/canvas.h"

namespace content::people {

// A table of one of the files in content/people, with readers that blame the right line.
class Entry {
 public:
  Entry(const Build& build, std::string name, const toml::table& table)
      : build_(&build), name_(std::move(name)), table_(&table) {}

  const std::string& Name() const { return name_; }
  Where Place() const { return WhereIs(*table_).InRow(name_); }
  const Palette& GetPalette() const { return build_->GetPalette(); }

  bool Has(std::string_view key) const { return table_->contains(key); }
  bool Flag(std::string_view key, bool otherwise = false) const;
  float Number(std::string_view key, float otherwise = 0) const;
  std::string Text(std::string_view key, const std::string& otherwise = "") const;
  std::vector<float> Numbers(std::string_view key) const;
  std::vector<std::string> Texts(std::string_view key) const;
  Vec Point(std::string_view key, Vec otherwise = {}) const;
  Paint GetPaint(std::string_view key, Paint otherwise = {}) const;
  Entry Child(std::string_view key) const;
  std::vector<Entry> Children() const;

  // A palette colour such as "red2".
  Paint PaintNamed(const std::string& name) const;
  // The number of `prefix` followed by `name` in capitals.
  int Id(const std::string& prefix, const std::string& name) const;

 private:
  const Build* build_;
  std::string name_;
  const toml::table* table_;
};

// One file of content/people. Its entries last as long as it does.
class Source {
 public:
  Source(const Build& build, const std::string& name)
      : table_(ReadToml(build.SourcePath("people/" + name + ".toml"))),
        root_(build, name, table_) {}
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  Entry operator[](std::string_view key) const { return root_.Child(key); }
  const Entry& Root() const { return root_; }

 private:
  toml::table table_;
  Entry root_;
};

std::vector<std::string> Split(const std::string& text, char separator);
float ParseNumber(const std::string& text, const Where& where);

}  // namespace content::people
