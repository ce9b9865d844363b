// The steps of lindrove_tri01, from the drawing to the boundary description.
#include "outline/program.h"

#include <unistd.h>

#include "outline/dxf_reader.h"
#include "outline/zukei.h"

namespace outline {
using namespace kit;

void lindrove_tri01(Drawing& d, const Scanner* drawing)
{
    const bool on_disk = drawing == nullptr;
    try {
        // 1. the drawing; the four files are written beside their places until all are done
        const Scanner dxf = on_disk ? Scanner::open(drawing_file) : *drawing;
        OutlineFiles files(on_disk ? OutlineFiles::in_working_directory : OutlineFiles::in_memory);

        // 2. the drawing's entities into out.txt and facter.txt
        zahyo_yomi(dxf, files.fp(OutlineFiles::out), files.fp(OutlineFiles::facter), d.con, d.err, d.source);

        // 3. figures, boundary points and INPUT01.TXT
        zukei(d, files);
        files.commit();
    } catch (...) {
        // lindrove_tri02 must not go on to mesh the outline of an earlier drawing,
        // whatever ended this run: a refusal or memory running out
        if (on_disk) unlink(outline_file);
        throw;
    }
}

}  // namespace outline
