// Fuzzes the macro index split record by record: any bytes as the index text. Whatever is read
// must be written back so that the same records, each with its text byte for byte, are read again.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "mns/store/MnsIndexFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<MnsIndexRow> rows;
    if (mnsParseIndexText(QByteArray(reinterpret_cast<const char*>(data), int(size)), &rows)
        != MnsIndexRead::Read)
        return 0;
    std::vector<MnsIndexRow> again;
    if (mnsParseIndexText(mnsIndexText(rows), &again) != MnsIndexRead::Read || again.size() != rows.size())
        std::abort();
    for (size_t i = 0; i < rows.size(); ++i)
        if (again[i].raw != rows[i].raw || again[i].readable != rows[i].readable)
            std::abort();
    return 0;
}
