// The description of the host written into the log at every start.
#pragma once

// Thread body: operating system, architecture, free data-directory space, processor, GPUs.
void plrLogSystemInfo();
// The graphics adapters with their driver versions.
void plrLogGpuInfo();
