// The page's scripts and style sheets, laid out as .clang-format lays out the C++: 100 columns.
export default { printWidth: 100 };
