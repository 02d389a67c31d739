# Runs the optimised client against the local server. Whatever is started here is stopped at exit.

started=()
stop_started() {
    kill "${started[@]}" 2>/dev/null || true
}
trap stop_started EXIT

# start_server [option...] sets $port. What the server prints afterwards can be read from $server_output.
start_server() {
    exec {server_output}< <(exec build/release/devserver/devserver "$@")
    started+=($!)
    read -r -t 30 -u "$server_output" port || fail "The local server did not start."
}

# start_client <package> <data folder> [option...] sets $client to its process id.
start_client() {
    local package=$1 data=$2 authority=build/release/devserver/authority.pem
    shift 2

    # The web view trusts what the home folder's certificate database holds, so the client gets a home of its own.
    local home certificates
    home=$(realpath -m "$data/home")
    certificates=$home/.pki/nssdb
    rm -rf "$certificates"
    mkdir -p "$certificates"
    certutil -d "sql:$certificates" -N --empty-password
    certutil -d "sql:$certificates" -A -t C,, -n local-server -i "$authority"

    # The position is in Bengaluru, where play is allowed.
    XAUTHORITY=${XAUTHORITY:-$HOME/.Xauthority} XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$HOME/.config} HOME=$home \
        "$package/rummy" --port-map "443:$port" --ca-file "$authority" --data-dir "$data" --location 12.97,77.59 "$@" &
    client=$!
    started+=("$client")
}
