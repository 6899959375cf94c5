#!/usr/bin/env python3
"""The page's layout from the window's layout table (main_window.ui): every widget's class,
name, position, size, caption and initial state, and the Tab order, as a JavaScript module."""

import json
import sys
import xml.etree.ElementTree as ET


def value_of(prop):
    for child in prop:
        if child.tag == "rect":
            return {k: int(child.find(k).text) for k in ("x", "y", "width", "height")}
        if child.tag in ("string", "enum"):
            return child.text or ""
        if child.tag == "bool":
            return child.text == "true"
        if child.tag == "number":
            return int(child.text)
    return None


def main(ui_path, out_path):
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    layout = {
        "width": value_of(form.find("property[@name='geometry']"))["width"],
        "height": value_of(form.find("property[@name='geometry']"))["height"],
        "widgets": [],
        "tabOrder": [t.text for t in root.findall("tabstops/tabstop")],
    }
    for widget in form.findall("widget"):
        entry = {"class": widget.get("class"), "name": widget.get("name")}
        for prop in widget.findall("property"):
            entry[prop.get("name")] = value_of(prop)
        items = [value_of(i.find("property[@name='text']")) for i in widget.findall("item")]
        if items:
            entry["items"] = items
        layout["widgets"].append(entry)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("// Generated from main_window.ui by ui_layout.py; do not edit.\n")
        out.write("export const Layout = ")
        json.dump(layout, out, ensure_ascii=False, separators=(",", ":"))
        out.write(";\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
