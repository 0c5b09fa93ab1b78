// The picture store: a queue of files to decode, one worker thread while it is not empty, and the pictures it made.
#include "platform/sdl/picture_store.h"

#include <algorithm>

#include "platform/sdl/pictures.h"

namespace platform::sdl {

PictureStore::PictureStore() : argb_(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)) {}

PictureStore::~PictureStore() {
  sheets_.clear();  // each decoder stops its own thread
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
    queue_.clear();
  }
  if (worker_.joinable()) worker_.join();
  jobs_.clear();
  SDL_FreeFormat(argb_);
}

void PictureStore::prefetch(const std::string& fullPath, const ImageHeader& header) {
  if (header.status != ImageHeader::Status::Ok) return;
  std::lock_guard<std::mutex> lock(m_);
  const long long pixels = static_cast<long long>(header.width) * header.height;
  if (stop_ || pixels > kAheadPixels - aheadPixels_ || jobs_.count(fullPath)) return;
  Job& job = jobs_[fullPath];
  job.header = header;
  job.ahead = pixels;
  aheadPixels_ += pixels;
  queue_.push_back(fullPath);
  startWorker();
}

void PictureStore::startWorker() {
  if (working_) return;
  // The last worker has left (it found nothing to do while holding the lock): start another.
  if (worker_.joinable()) worker_.join();
  working_ = true;
  worker_ = std::thread([this] { work(); });
}

void PictureStore::wantCopy(const std::string& fullPath, int w, int h) {
  std::lock_guard<std::mutex> lock(m_);
  auto it = jobs_.find(fullPath);
  if (stop_ || it == jobs_.end() || it->second.state == Job::State::Taken || w <= 0 || h <= 0) return;
  Job& job = it->second;
  if (job.copyW == w && job.copyH == h) return;
  job.copyW = w;
  job.copyH = h;
  // Decoded already: back to the worker for the copy alone. (Queued or being decoded: the worker
  // makes it once the pixels are there.)
  if (job.state == Job::State::Done && std::find(queue_.begin(), queue_.end(), fullPath) == queue_.end()) {
    queue_.push_back(fullPath);
    startWorker();
  }
}

bool PictureStore::ready(const std::string& fullPath) {
  std::lock_guard<std::mutex> lock(m_);
  auto it = jobs_.find(fullPath);
  if (it == jobs_.end() || it->second.state != Job::State::Done) return false;
  const Job& job = it->second;
  const SurfacePtr& copy = job.result.copy;
  return (!job.result.pixels && !copy) || job.copyW <= 0 || (copy && copy->w == job.copyW && copy->h == job.copyH);
}

bool PictureStore::ahead(const std::string& fullPath) {
  std::lock_guard<std::mutex> lock(m_);
  auto it = jobs_.find(fullPath);
  return it != jobs_.end() && it->second.state != Job::State::Taken;
}

void PictureStore::work() {
  std::unique_lock<std::mutex> lock(m_);
  while (!stop_ && !queue_.empty()) decodeNext(lock);
  working_ = false;
}

PictureStore::Decoded PictureStore::decode(const std::string& fullPath, const ImageHeader& header) {
  Decoded d;
  bool isPng = false;
  if (header.status == ImageHeader::Status::TooLarge) {
    d.pixels = decodePicture(fullPath, header, d.error);  // refused by its header, nothing decoded
  } else if (!(d.pixels = decodePng(fullPath, d.error, isPng, &d.warning)) && !isPng) {
    // The other kinds through SDL_image, which keeps a flag of its own for each: one at a time.
    std::lock_guard<std::mutex> sdlImage(sdlImageM_);
    d.pixels = decodePicture(fullPath, header, d.error, &d.warning);
  }
  if (d.pixels) {
    d.opaque = surfaceOpaque(d.pixels.get());
    d.width = d.pixels->w;
    d.height = d.pixels->h;
  }
  return d;
}

void PictureStore::decodeNext(std::unique_lock<std::mutex>& lock) {
  const std::string path = queue_.front();
  queue_.pop_front();
  auto it = jobs_.find(path);  // a queued job stays until it is decoded: take() waits for it
  // A decoded one back for its copy may have been taken or let go since.
  if (it == jobs_.end() || it->second.state == Job::State::Taken || it->second.state == Job::State::Decoding) {
    done_.notify_all();
    return;
  }
  Job& job = it->second;
  const bool decoded = job.state == Job::State::Done;
  job.state = Job::State::Decoding;
  const ImageHeader header = job.header;
  Decoded d = decoded ? std::move(job.result) : Decoded{};
  lock.unlock();
  if (!decoded) d = decode(path, header);
  lock.lock();
  // The copy asked for, also one asked for while this ran (take() waits meanwhile).
  for (;;) {
    const Job& j = jobs_.at(path);
    const int w = j.copyW, h = j.copyH;
    if ((!d.pixels && !d.copy) || w <= 0 || (d.copy && d.copy->w == w && d.copy->h == h)) break;
    lock.unlock();
    if (!d.pixels) d.pixels = decode(path, header).pixels;  // let go for an earlier copy
    d.copy = d.pixels ? drawnSizeCopy(d.pixels.get(), w, h) : nullptr;
    // A picture larger than its copy is not held beside it.
    if (d.copy && static_cast<long long>(w) * h < static_cast<long long>(d.width) * d.height) d.pixels.reset();
    lock.lock();
    if (!d.copy) break;
  }
  Job& done = jobs_.at(path);
  done.result = std::move(d);
  done.state = Job::State::Done;
  done_.notify_all();
}

ImageHeader PictureStore::header(const std::string& fullPath) {
  {
    std::lock_guard<std::mutex> lock(m_);
    auto it = jobs_.find(fullPath);
    if (it != jobs_.end() && it->second.state != Job::State::Taken) return it->second.header;
  }
  return readImageHeader(fullPath);
}

void PictureStore::taken(Job& job) {
  job.state = Job::State::Taken;
  aheadPixels_ -= job.ahead;
  job.ahead = 0;
}

void PictureStore::erase(std::unordered_map<std::string, Job>::iterator it) {
  aheadPixels_ -= it->second.ahead;
  jobs_.erase(it);
}

PictureStore::Decoded PictureStore::take(const std::string& fullPath, const ImageHeader& header) {
  std::unique_lock<std::mutex> lock(m_);
  auto it = jobs_.find(fullPath);
  if (it != jobs_.end() && it->second.state == Job::State::Queued) {
    queue_.erase(std::find(queue_.begin(), queue_.end(), fullPath));
    taken(it->second);
    lock.unlock();
    return decode(fullPath, header);
  }
  // Being decoded: help with the rest of the queue until it is done.
  while (it != jobs_.end() && it->second.state == Job::State::Decoding) {
    if (!queue_.empty()) decodeNext(lock);
    else done_.wait(lock);
    it = jobs_.find(fullPath);
  }
  if (it == jobs_.end() || it->second.state == Job::State::Taken) {
    taken(jobs_[fullPath]);
    lock.unlock();
    return decode(fullPath, header);
  }
  Decoded d = std::move(it->second.result);
  taken(it->second);
  queue_.erase(std::remove(queue_.begin(), queue_.end(), fullPath), queue_.end());  // back for a copy not made yet
  return d;
}

void PictureStore::release(const std::string& fullPath) {
  std::lock_guard<std::mutex> lock(m_);
  auto it = jobs_.find(fullPath);
  if (it != jobs_.end() && it->second.state == Job::State::Taken) erase(it);
}

void PictureStore::prefetchSheet(const std::string& key, const std::string& fullPath, std::vector<SDL_Rect> pieces,
                                 int ahead) {
  auto [it, made] = sheets_.try_emplace(key);
  if (made) it->second.decoder = std::make_unique<SheetDecoder>(fullPath, std::move(pieces), ahead, &sdlImageM_);
  it->second.frames = 0;
}

void PictureStore::dropSheet(const std::string& key) { sheets_.erase(key); }

std::unique_ptr<SheetDecoder> PictureStore::takeSheet(const std::string& key, const std::string& fullPath,
                                                      std::vector<SDL_Rect> pieces, int ahead) {
  auto it = sheets_.find(key);
  if (it == sheets_.end()) return std::make_unique<SheetDecoder>(fullPath, std::move(pieces), ahead, &sdlImageM_);
  std::unique_ptr<SheetDecoder> d = std::move(it->second.decoder);
  sheets_.erase(it);
  return d;
}

void PictureStore::endFrame() {
  for (auto it = sheets_.begin(); it != sheets_.end();) {
    if (++it->second.frames > kKeepFrames) it = sheets_.erase(it);
    else ++it;
  }
  std::lock_guard<std::mutex> lock(m_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.state == Job::State::Done && ++it->second.frames > kKeepFrames) erase(it++);
    else ++it;
  }
}

void PictureStore::drain() {
  std::unique_lock<std::mutex> lock(m_);
  done_.wait(lock, [&] {
    return queue_.empty() && std::none_of(jobs_.begin(), jobs_.end(), [](const auto& j) {
      return j.second.state == Job::State::Queued || j.second.state == Job::State::Decoding;
    });
  });
}

std::size_t PictureStore::pending() {
  std::lock_guard<std::mutex> lock(m_);
  return sheets_.size() + static_cast<std::size_t>(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) {
           return j.second.state != Job::State::Taken;
         }));
}

}  // namespace platform::sdl
